/*
 * Paints the square-loop size chart with a QPainter straight from the loopchart table data. Fixed
 * pixel constants set every cell: a compensation column, a type column, then a B and an H column
 * for each nominal diameter, under three header rows. cellLeft and rowTop turn table indices into
 * pixels, and drawRules, drawHeader and drawBody each use them in turn. paintEvent clears the
 * ground, draws those three parts, and adds the note line.
 */
#include "screens/LoopChartPicture.h"

#include "bridge/QtText.h"

#include "core/roads/LoopChartTable.h"
#include "shell/Fonts.h"

#include <QPainter>

namespace natcomp {

using namespace loopchart;

namespace {

constexpr int kMargin = 6;
constexpr int kCompensationWidth = 40;
constexpr int kTypeWidth = 30;
constexpr int kCellWidth = 35;
constexpr int kHeaderHeight = 20;
constexpr int kHeaderRows = 3;  // DN, R, B/H
constexpr int kRowHeight = 17;
constexpr int kNoteHeight = 24;
constexpr int kFigureBand = 40;

// Worked numbers: kCellsLeft = 6 + 40 + 30 = 76 and kBodyTop = 6 + 3·20 = 66.
constexpr int kCellsLeft = kMargin + kCompensationWidth + kTypeWidth;
constexpr int kTableWidth = kCompensationWidth + kTypeWidth + 2 * kDiameters * kCellWidth;
constexpr int kBodyTop = kMargin + kHeaderRows * kHeaderHeight;
constexpr int kTableHeight = kHeaderRows * kHeaderHeight + kCompensations * kTypes * kRowHeight;
constexpr int kTableBottom = kMargin + kTableHeight;

const QColor kGround(0, 0, 0);
const QColor kRule(0, 255, 255);
const QColor kFigure(0, 255, 0);
const QColor kTypeNumeral(255, 0, 0);

QString number(int value) { return QString::number(value); }

int cellLeft(int diameter, Dimension dimension)
{
    // Each diameter takes two cells, B first and then H. For diameter 1: B starts at 76 + 2·35 =
    // 146, and H at 76 + 3·35 = 181.
    return kCellsLeft + (2 * diameter + (dimension == Dimension::H ? 1 : 0)) * kCellWidth;
}

// Rows run compensation by compensation, with the types inside each. Compensation 0, type 1 starts
// at 66 + 17 = 83.
int rowTop(int compensation, int type) { return kBodyTop + (compensation * kTypes + type) * kRowHeight; }

void drawRules(QPainter& p)
{
    p.setPen(QPen(kRule, 1));
    p.drawRect(kMargin, kMargin, kTableWidth, kTableHeight);
    for (int row = 1; row <= kHeaderRows; ++row)
        p.drawLine(kMargin, kMargin + row * kHeaderHeight, kMargin + kTableWidth, kMargin + row * kHeaderHeight);
    // Type separators start after the compensation column, because each compensation value is
    // drawn once across all its type rows.
    for (int dx = 0; dx < kCompensations; ++dx)
        for (int type = 1; type < kTypes; ++type)
            p.drawLine(kMargin + kCompensationWidth, rowTop(dx, type), kMargin + kTableWidth, rowTop(dx, type));
    for (int dx = 1; dx < kCompensations; ++dx)
        p.drawLine(kMargin, rowTop(dx, 0), kMargin + kTableWidth, rowTop(dx, 0));

    // This rule, like the B/H separators below, starts only at the third header row, because the
    // DN and R texts above it span the whole label width or both cells of a diameter.
    p.drawLine(kMargin + kCompensationWidth, kBodyTop - kHeaderHeight, kMargin + kCompensationWidth, kTableBottom);
    // Running dn up to kDiameters also draws the table's right edge, since cellLeft(kDiameters, B)
    // is the left edge plus kTableWidth.
    for (int dn = 0; dn <= kDiameters; ++dn) {
        const int x = cellLeft(dn, Dimension::B);
        p.drawLine(x, kMargin, x, kTableBottom);
        if (dn < kDiameters) {
            const int between = cellLeft(dn, Dimension::H);
            p.drawLine(between, kBodyTop - kHeaderHeight, between, kTableBottom);
        }
    }
}

void drawHeader(QPainter& p)
{
    p.setPen(kFigure);
    const int labelWidth = kCompensationWidth + kTypeWidth;
    p.drawText(QRect(kMargin, kMargin, labelWidth, kHeaderHeight), Qt::AlignCenter, QStringLiteral("DN"));
    p.drawText(QRect(kMargin, kMargin + kHeaderHeight, labelWidth, kHeaderHeight), Qt::AlignCenter,
               QStringLiteral("R"));
    const int third = kMargin + 2 * kHeaderHeight;
    p.drawText(QRect(kMargin, third, kCompensationWidth, kHeaderHeight), Qt::AlignCenter, QStringLiteral("ΔX"));
    p.drawText(QRect(kMargin + kCompensationWidth, third, kTypeWidth, kHeaderHeight), Qt::AlignCenter,
               QStringLiteral("型"));
    for (int dn = 0; dn < kDiameters; ++dn) {
        const int left = cellLeft(dn, Dimension::B);
        // DN and bend radius are centred across both the B and the H cells of their diameter.
        p.drawText(QRect(left, kMargin, 2 * kCellWidth, kHeaderHeight), Qt::AlignCenter, number(kNominalDiameters[dn]));
        p.drawText(QRect(left, kMargin + kHeaderHeight, 2 * kCellWidth, kHeaderHeight), Qt::AlignCenter,
                   number(kBendRadii[dn]));
        p.drawText(QRect(left, third, kCellWidth, kHeaderHeight), Qt::AlignCenter, QStringLiteral("B"));
        p.drawText(QRect(left + kCellWidth, third, kCellWidth, kHeaderHeight), Qt::AlignCenter, QStringLiteral("H"));
    }
}

void drawBody(QPainter& p)
{
    for (int dx = 0; dx < kCompensations; ++dx) {
        p.setPen(kFigure);
        // The compensation value is drawn once, centred over all kTypes rows of its group.
        p.drawText(QRect(kMargin, rowTop(dx, 0), kCompensationWidth, kTypes * kRowHeight), Qt::AlignCenter,
                   number(kCompensationsMm[dx]));
        for (int type = 0; type < kTypes; ++type) {
            const int top = rowTop(dx, type);
            // The pen is switched per row: red for the type numeral, then back to green for the
            // cells.
            p.setPen(kTypeNumeral);
            p.drawText(QRect(kMargin + kCompensationWidth, top, kTypeWidth, kRowHeight), Qt::AlignCenter,
                       QString::fromUtf8(kTypeNames[type]));
            p.setPen(kFigure);
            for (int dn = 0; dn < kDiameters; ++dn)
                for (Dimension d : {Dimension::B, Dimension::H})
                    p.drawText(QRect(cellLeft(dn, d), top, kCellWidth, kRowHeight), Qt::AlignCenter,
                               qText(cellText(dx, type, dn, d)));
        }
    }
}

}  // namespace

LoopChartPicture::LoopChartPicture(QWidget* parent) : QWidget(parent)
{
    // The width adds one pixel for the right-hand rule. The height leaves room under the table for
    // the note and the figure band.
    resize(2 * kMargin + kTableWidth + 1, kTableBottom + kNoteHeight + kFigureBand + kMargin);
}

// Six pixels below the note line, inside the kFigureBand reserved under it.
int LoopChartPicture::figureTop() const { return kTableBottom + kNoteHeight + 6; }

void LoopChartPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), kGround);
    QFont figures = font();
    // Table figures use the widget's own font at 9 points; the note gets its own font below.
    figures.setPointSizeF(9);
    p.setFont(figures);
    drawRules(p);
    drawHeader(p);
    drawBody(p);
    p.setFont(forText(songti(10.5), QString::fromUtf8(kBlankNote)));
    p.setPen(kFigure);
    p.drawText(QRect(kMargin, kTableBottom + 2, kTableWidth, kNoteHeight), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromUtf8(kBlankNote));
}

}  // namespace natcomp
