/*
 * Builds the sheet for a route analysis on its own. The route is analysed once, and the whole
 * sheet is written through one SheetWriter in reading order: the input table, the isometric
 * picture of the nodes, the material section, the route analysis and the conclusion drawn from the
 * stress outcome. When the analysis returns a message, none of these sections is written. The
 * sheet then holds only the header content, with the message as its problem.
 */
#include "sheet/RouteSheet.h"

#include "core/analysis/Conclusion.h"
#include "core/analysis/frame/RouteAnalysis.h"
#include "core/roads/LayoutDescription.h"
#include "sheet/ConclusionSection.h"
#include "sheet/MaterialSection.h"
#include "sheet/RouteSection.h"

#include <memory>

namespace natcomp {

SheetContent routeSheet(const RouteInput& input, const SheetHeader& header)
{
    // The result is held as a shared pointer to const because writeRouteAnalysis takes it in that
    // form; every other reader dereferences it.
    auto result = std::make_shared<const RouteResult>(analyseRoute(input));
    SheetWriter writer(QStringLiteral("两固定点间管线的管系应力分析（三维梁模型）"), header);
    // A non-empty message ends the sheet here: the sheet has no sections and the message goes in
    // content.problem.
    if (!result->message.empty()) {
        SheetContent content = writer.take();
        content.problem = qText(result->message);
        return content;
    }
    writer.section(QStringLiteral("输入数据"));
    writer.table(
        {2, 2, 1}, {QStringLiteral("项目"), QStringLiteral("输入"), QStringLiteral("单位")},
        {row({qText(kMediumTemperatureCaption), qText(input.medium), QStringLiteral("℃")}),
         row({qText(kAmbientTemperatureCaption), qText(input.ambient), QStringLiteral("℃")}),
         row({qText(kMaterialCaption), qText(input.material), QString()}),
         row({QStringLiteral("节点个数"), QString::number(result->nodes.size()), QStringLiteral("含起点 A")})});

    writer.section(QStringLiteral("简图"));
    SpatialPicture picture;
    // Every node is labelled only for runs of up to 40 nodes; longer runs label just the first and
    // the last. For example, with 41 nodes only indices 0 and 40 get names. The unnamed nodes
    // still carry positions, and sheetText skips them.
    const bool nameAll = result->nodes.size() <= 40;
    for (std::size_t i = 0; i < result->nodes.size(); ++i) {
        const RouteNodeResult& n = result->nodes[i];
        const bool named = nameAll || i == 0 || i + 1 == result->nodes.size();
        picture.nodes << SpatialPicturePoint{named ? qText(n.name) : QString(), n.position.x, n.position.y,
                                             n.position.z};
    }
    markRoute(picture, *result);
    writer.picture(picture);
    writer.paragraph(QStringLiteral(
        "斜轴测图，按比例绘制（单位 m）：x 向右，y 向右上方（按 0.75 缩短），z 向上；× 为固定点，方框为导向支架，"
        "三角为滑动支架；紫色箭头为管道作用于固定点的力 Fx、Fy、Fz 的方向（数值 kgf），红圈为最大应力处。"));

    writeMaterialSection(writer, input.medium,
                         {result->alpha, result->hotModulus, input.material, result->materialRows}, true,
                         result->coldModulus);
    writeRouteAnalysis(writer, input, result);
    writeConclusionSection(writer, conclude({stressOutcome(*result)}));
    return writer.take();
}

}  // namespace natcomp
