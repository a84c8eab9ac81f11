/*
 * Turns the screens' "no temperature data" message into one that names the unknown material and
 * lists the table's materials; other messages, and materials the table lists, pass through
 * unchanged.
 */
#include "cli/cases/UnknownMaterial.h"

#include "cli/cases/EchoedText.h"
#include "core/modules/xpengzhang.h"
#include "core/roads/Messages.h"

#include <algorithm>

namespace natcomp {

std::string namingUnknownMaterial(std::string message, const std::string& material)
{
    if (message != messages::kNoTemperatureData && message != messages::kChartNoTemperatureData)
        return message;
    const std::vector<std::string>& known = tableMaterials();
    // The comparison is on whole strings, so " 20" with its leading space does not match "20".
    if (std::find(known.begin(), known.end(), material) != known.end())
        return message;
    std::string names;
    for (const std::string& name : known)
        names += (names.empty() ? "" : "、") + name;
    return "未知材质：" + echoed(material) + "（可用：" + names + "）";
}

}  // namespace natcomp
