/*
 * Sizes the smallest square loop for "size loop". usageProblem vets the layout word and the
 * options. sizingInput fills any field not given with the screen's initial text. Unpaired
 * allowables skip sizeSquareLoop and leave only a message. The outcome goes through writeOutcome,
 * either as one line per figure or as a compact JSON object.
 */
#include "cli/commands/SizeCommand.h"

#include "bridge/QtText.h"

#include "cli/cases/EchoedText.h"
#include "cli/cases/ExitStatus.h"
#include "cli/cases/UnknownMaterial.h"
#include "cli/commands/CommandOutput.h"
#include "core/analysis/LoopSizing.h"
#include "core/roads/LayoutField.h"
#include "core/roads/Messages.h"
#include "core/roads/PipeCatalogue.h"
#include "core/runtime/NumberText.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <array>

namespace natcomp {

namespace {

// The inputs of the loop's screen that the sizing reads (all but H, B and
// the check), the first four of them required.
constexpr std::array kRequiredFields{Field::Tm, Field::L, Field::Od, Field::Wall};
// Any given field outside these nine is refused. H, B and the check are not among them.
constexpr std::array kSizingFields{Field::Tm, Field::L,        Field::Od, Field::Wall, Field::Ta,
                                   Field::L1, Field::Material, Field::K,  Field::Dn};

QString optionText(Field field) { return QStringLiteral("--") + QString::fromUtf8(fieldName(field)); }

// Why the options do not make a sizing, or an empty text.
QString usageProblem(const CommandOptions& options)
{
    const QStringList positional = options.positional();
    // positional[1] must be "loop"; any other word is echoed back in the message.
    if (positional[1] != QLatin1String("loop"))
        return QStringLiteral("size 只用于 loop，不用于“%1”").arg(echoed(positional[1]));
    // Foreign options are reported before missing ones, so a call with both errors names the
    // foreign option.
    for (Field field : options.fieldsGiven())
        if (std::find(kSizingFields.begin(), kSizingFields.end(), field) == kSizingFields.end())
            return QStringLiteral("size loop 不用选项 %1").arg(optionText(field));
    for (Field field : kRequiredFields)
        if (!options.isSet(QString::fromUtf8(fieldName(field))))
            return QStringLiteral("size loop 必须给 %1").arg(optionText(field));
    // Neither allowable: nothing to size by. One alone is a message of the case.
    if (!options.isSet(QStringLiteral("allow-cold")) && !options.isSet(QStringLiteral("allow-hot")))
        return QStringLiteral("size loop 必须给 --allow-cold 与 --allow-hot：按许用应力确定尺寸须知 [σ]c 与 [σ]h");
    // An empty text means the options pass.
    return {};
}

// The texts of the sizing: those given, the screen's initial texts for the
// rest; L1 left out puts the loop in the middle.
LoopSizingInput sizingInput(const CommandOptions& options)
{
    const FieldTexts texts = options.fieldTexts();
    const auto text = [&texts](Field field, const char* initial) {
        // A field that was given keeps its text. Otherwise the initial text is used; for example,
        // Ta left out becomes kInitialAmbient.
        return texts[indexOf(field)].value_or(std::string(initial));
    };
    // Tm, L, Od and Wall default to "", but usageProblem has already required them.
    return {.l = text(Field::L, ""),
            .l1 = text(Field::L1, ""),
            .coldSpring = text(Field::K, kInitialColdSpring),
            .medium = text(Field::Tm, ""),
            .ambient = text(Field::Ta, kInitialAmbient),
            .diameter = text(Field::Od, ""),
            .wall = text(Field::Wall, ""),
            .material = text(Field::Material, kInitialMaterial),
            .stress = options.stressInput(),
            .ratio = options.value(QStringLiteral("ratio")).toStdString(),
            .nominalDiameter = text(Field::Dn, "")};
}

// general uses formatGeneral's own precision, while fixed gives a set number of decimals.
QString general(double value) { return qText(formatGeneral(value)); }
QString fixed(double value, int decimals) { return qText(formatFixed(value, decimals)); }

QString pointOfLargestStress(const LoopSizing& s)
{
    return qText(s.analysis.points[s.analysis.largestStress].point.name);
}

QString plainText(const LoopSizing& s)
{
    // Dereferences allowable and utilisation, so it expects a sizing that carries both.
    const PlaneAnalysis& a = s.analysis;
    QString text;
    text += QStringLiteral("补偿器高 H= %1 m\n").arg(general(s.h));
    text += QStringLiteral("补偿器宽 B= %1 m（B/H= %2）\n").arg(general(s.b), general(s.ratio.value));
    text += QStringLiteral("L1= %1 m%2\n").arg(general(s.l1), s.middle ? QStringLiteral("（补偿器居中）") : QString());
    text += QStringLiteral("Fx= %1 Kgf\n").arg(general(s.forces.fx));
    text += QStringLiteral("最大弯曲应力 σ= %1 MPa（在 %2）\n").arg(fixed(a.maxStress, 2), pointOfLargestStress(s));
    text += QStringLiteral("许用应力范围 σA= %1 MPa\n").arg(fixed(*a.allowable, 2));
    text += QStringLiteral("应力比 σ/σA= %1 %\n").arg(fixed(*a.utilisation, 1));
    // The criterion R and the governing condition are printed only when the sizing has a figure;
    // DN is printed with R.
    if (s.figure) {
        text += QStringLiteral("补偿判据 R= %1（DN= %2 mm，≤ 20.8）\n")
                    .arg(fixed(*s.figure, 2), general(*s.nominalDiameter));
        text += QStringLiteral("控制条件：%1\n")
                    .arg(s.governs == LoopSizing::Governs::Criterion ? QStringLiteral("补偿判据")
                                                                     : QStringLiteral("许用应力"));
    }
    text += QStringLiteral("对照：导向悬臂法所需臂长 Lg= %1 m\n").arg(fixed(s.crossCheck.legLength, 2));
    return text;
}

QJsonObject jsonObject(const LoopSizing& s)
{
    // Keys are fixed. "r" and "governs" are added only when a figure exists, mirroring the plain
    // text.
    QJsonObject object = QJsonObject{{QLatin1String("h"), s.h},
                                     {QLatin1String("b"), s.b},
                                     {QLatin1String("l1"), s.l1},
                                     {QLatin1String("fx"), s.forces.fx},
                                     {QLatin1String("max_stress_mpa"), s.analysis.maxStress},
                                     {QLatin1String("at"), pointOfLargestStress(s)},
                                     {QLatin1String("utilisation"), *s.analysis.utilisation}};
    if (s.figure) {
        object.insert(QLatin1String("r"), *s.figure);
        object.insert(QLatin1String("governs"), s.governs == LoopSizing::Governs::Criterion ? QLatin1String("criterion")
                                                                                            : QLatin1String("stress"));
    }
    return object;
}

}  // namespace

int runSize(const CommandOptions& options)
{
    // Every usage problem is checked before any text is read.
    if (const QString problem = usageProblem(options); !problem.isEmpty())
        return usageError(problem);
    const LoopSizingInput input = sizingInput(options);
    LoopSizing sizing;
    // usageProblem guarantees at least one allowable option is set. A text that is set but blank
    // still counts as missing here: "--allow-cold 100" alone leaves allowHot blank, and the result
    // is the kAllowablesUnpaired message with a default LoopSizing.
    if (isBlankText(input.stress.allowCold) != isBlankText(input.stress.allowHot))
        sizing.message = messages::kAllowablesUnpaired;
    else
        sizing = sizeSquareLoop(input);
    const QString message = qText(namingUnknownMaterial(sizing.message, input.material));
    // The JSON document is made compact, so the whole object fits on one line.
    return writeOutcome(
        message, options.json(),
        [&sizing] { return QJsonDocument(jsonObject(sizing)).toJson(QJsonDocument::Compact).toStdString(); },
        [&sizing] { return plainText(sizing); });
}

}  // namespace natcomp
