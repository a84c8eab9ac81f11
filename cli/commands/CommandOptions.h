#pragma once

#include "cli/commands/OptionTable.h"
#include "core/analysis/StressCheck.h"
#include "core/roads/LayoutField.h"

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <vector>

namespace natcomp {

// The options of the command line, as the option table lists them, parsed.
class CommandOptions {
public:
    CommandOptions();

    // False, with Qt's reason in error, when the arguments do not parse.
    bool parse(const QStringList& arguments, QString& error);

    QStringList positional() const { return parser_.positionalArguments(); }
    bool helpAsked() const { return parser_.isSet(QStringLiteral("help")); }
    bool versionAsked() const { return parser_.isSet(QStringLiteral("version")); }
    bool json() const { return parser_.isSet(QStringLiteral("json")); }
    bool isSet(const QString& name) const { return parser_.isSet(name); }
    QString value(const QString& name) const { return parser_.value(name); }
    QStringList values(const QString& name) const { return parser_.values(name); }

    // The input options given, with their texts.
    FieldTexts fieldTexts() const;
    std::vector<Field> fieldsGiven() const;

    // The texts of the stress check's options (--radius, --cycles,
    // --allow-cold, --allow-hot) and of --allow-source, empty where not given.
    StressInput stressInput() const;

    // The first option of a kind given, with its dashes, or an empty text.
    QString firstOfKind(OptionKind kind) const;

    // The usage error for the first option given that the subcommand does
    // not use; empty when there is none.
    QString misplaced(Subcommand subcommand) const;

    // The first option given more than once, with its dashes; empty when none.
    QString repeated() const;

    // Usage, subcommands, options with their units, exit statuses.
    QString helpText() const;

    // Every name of these options, without dashes.
    static QStringList names();

private:
    QCommandLineParser parser_;
};

}  // namespace natcomp
