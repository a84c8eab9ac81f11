#include "app/Form1.h"

#include "app/Navigator.h"
#include "shell/Fonts.h"
#include "shell/Widgets.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <utility>

namespace natcomp {

Form1::Form1(Navigator& navigator) : QDialog(nullptr), navigator_(navigator)
{
    setWindowTitle(QStringLiteral("自然补偿"));
    setFixedSize(131, 265);
    setModal(false);

    const QFont text = songti(9);
    setFont(text);

    lbl1 = makeLabel(this, "lbl1", QStringLiteral("补偿或推力计算"), {8, 8, 119, 26}, xingkai(12), kPurple);

    // The OK button is made first: it leads the focus order.
    Frame2 = makeFrame(this, "Frame2", {8, 200, 115, 57});
    Command1 = makeButton(Frame2, "Command1", QStringLiteral("确定"), {16, 12, 83, 32}, text);
    Command1->setDefault(true);
    Command1->setToolTip(QStringLiteral("请仔细核对，错误概不负责！！！！"));
    connect(Command1, &QPushButton::clicked, this, &Form1::confirm);

    // The four options form one group: they share their frame.
    Frame1 = makeFrame(this, "Frame1", {8, 40, 115, 152});
    Option1 = makeOption(Frame1, "Option1", QStringLiteral("方形补偿"), {14, 8, 92, 24}, text);
    Option2 = makeOption(Frame1, "Option2", QStringLiteral("L型补偿"), {14, 36, 92, 24}, text);
    Option3 = makeOption(Frame1, "Option3", QStringLiteral("Z型补偿"), {14, 64, 92, 24}, text);
    Option6 = makeOption(Frame1, "Option6", QStringLiteral("空间补偿"), {14, 92, 92, 24}, text);
    Option7 = makeOption(Frame1, "Option7", QStringLiteral("固定支架推力"), {14, 120, 99, 24}, text);
    Option1->setChecked(true);
    // While the user chooses, the chosen calculator is readied out of sight.
    for (QRadioButton* option : {Option1, Option2, Option3, Option6, Option7})
        connect(option, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked)
                navigator_.prepare(chosen());
        });

    Command1->setFocus();
}

void Form1::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // After the menu's first frame.
    QTimer::singleShot(0, this, [this] { navigator_.prepare(chosen()); });
}

void Form1::keyPressEvent(QKeyEvent* event)
{
    // The menu has no cancel button: Esc does not close it.
    if (event->matches(QKeySequence::Cancel))
        return;
    QDialog::keyPressEvent(event);
}

Screen Form1::chosen() const
{
    const std::pair<QRadioButton*, Screen> choices[] = {{Option1, Screen::SquareLoop},
                                                        {Option2, Screen::LBend},
                                                        {Option3, Screen::ZBend},
                                                        {Option6, Screen::Spatial},
                                                        {Option7, Screen::Anchor}};
    for (const auto& [option, screen] : choices)
        if (option->isChecked())
            return screen;
    return Screen::SquareLoop;  // the group always has one option selected
}

void Form1::confirm()
{
    navigator_.show(chosen());
    close();
}

}  // namespace natcomp
