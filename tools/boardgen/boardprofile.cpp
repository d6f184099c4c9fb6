/*
 * Turns a catalog resource name into a BoardProfile. makeProfile finds the catalog row, looks up
 * the target item count, and picks a board shape from the name and kind. From those it derives the
 * era, cellular and marker flags, side-B mirroring, the seed and a part number. kTargets and
 * familyOf are file-local helpers that only makeProfile consults. The seed is a hash of the name's
 * UTF-8 bytes.
 */
#include "boardprofile.h"

#include "prng.h"

#include "core/catalog.h"

#include <QRegularExpression>

#include <algorithm>
#include <cstring>

namespace BoardGen {

namespace {

// Pairs a resource name with the item count its board aims for; makeProfile matches it by exact
// string equality.
struct Target {
    const char* name;
    int items;
};

// Element counts after the real boards: about 15,000 for the oldest phone,
// 60,000 and more for the newest phones and the large tablets; the modem
// halves of stacked boards and the radio boards are smaller.
const Target kTargets[] = {
    {"board_iphone_11_pro_max_coreboard", 65000},
    {"board_iphone_11_pro_max_baseband", 44000},
    {"board_iphone_11_pro_coreboard", 62500},
    {"board_iphone_11_pro_baseband", 42500},
    {"board_iphone_11_coreboard", 60500},
    {"board_iphone_11_baseband", 40500},
    {"board_iphone_xs_max_rf", 22000},
    {"board_iphone_xs_max_baseband", 38500},
    {"board_iphone_xs_max_coreboard", 57500},
    {"board_iphone_xs_baseband", 36500},
    {"board_iphone_xs_coreboard", 55000},
    {"board_iphone_xr", 52500},
    {"board_iphone_x_coreboard", 50500},
    {"board_iphone_x_baseband_qcom", 33500},
    {"board_iphone_x_baseband_intel", 32500},
    {"board_iphone_8_plus_qcom", 43500},
    {"board_iphone_8_plus_intel", 43000},
    {"board_iphone_8_qcom", 40500},
    {"board_iphone_8_intel", 40000},
    {"board_iphone_se", 28500},
    {"board_iphone_7_plus_qcom", 38500},
    {"board_iphone_7_plus_intel", 38000},
    {"board_iphone_7_qcom", 35500},
    {"board_iphone_7_intel", 35000},
    {"board_iphone_6s_plus", 31500},
    {"board_iphone_6s", 29500},
    {"board_iphone_6_plus", 27500},
    {"board_iphone_6", 25500},
    {"board_iphone_5s", 21500},
    {"board_iphone_5c_4g", 19500},
    {"board_iphone_5c_3g", 18500},
    {"board_iphone_5", 19000},
    {"board_iphone_4", 15200},
    {"board_ipad_2", 24000},
    {"board_ipad_3", 30000},
    {"board_ipad_4_4g", 33500},
    {"board_ipad_4", 31500},
    {"board_ipad_air_1_4g", 38500},
    {"board_ipad_air_1", 36500},
    {"board_ipad_air_2_4g", 44500},
    {"board_ipad_air_2", 42500},
    {"board_ipad_air_2019", 50500},
    {"board_ipad_mini_1_3g", 23000},
    {"board_ipad_mini_1_wifi", 21500},
    {"board_ipad_mini_2_4g", 30500},
    {"board_ipad_mini_2_baseband", 16500},
    {"board_ipad_mini_3_4g", 31500},
    {"board_ipad_mini_3_baseband", 17000},
    {"board_ipad_mini_4_4g", 38500},
    {"board_ipad_mini_4_wifi", 36500},
    {"board_ipad_mini_5_4g", 48500},
    {"board_ipad_mini_5_wifi", 46500},
    {"board_ipad_pro_1_4g", 46500},
    {"board_ipad_pro_1_9p7_wifi", 44500},
    {"board_ipad_pro_1_12p9_4g", 61500},
    {"board_ipad_pro_1_12p9_wifi", 60500},
    {"board_ipad_pro_2_10p5_baseband", 20500},
    {"board_ipad_pro_2_10p5_wifi", 55500},
    {"board_ipad_pro_2_10p5_4g", 57500},
    {"board_ipad_pro_2_12p9_wifi", 64500},
    {"board_ipad_pro_2_12p9_4g", 66500},
    {"board_ipad_pro_3_11_wifi", 62500},
    {"board_ipad_pro_3_11_4g", 64500},
    {"board_ipad_pro_3_12p9_4g", 72500},
};

// The checks run in a fixed order and the first match wins. Kind 2 always goes to a tablet family,
// whatever else the name holds. A name ending in _rf is Rf even if it also contains baseband, and
// coreboard is tested before baseband. Anything left over that is not in the long list becomes
// PhoneL.
BoardFamily familyOf(const QString& name, int32_t kind)
{
    if (kind == 2)
        return name.contains(QLatin1String("baseband")) ? BoardFamily::TabletBaseband
                                                        : BoardFamily::Tablet;
    if (name.endsWith(QLatin1String("_rf")))
        return BoardFamily::Rf;
    if (name.contains(QLatin1String("coreboard")) || name == QLatin1String("board_iphone_xr"))
        return BoardFamily::Core;
    if (name.contains(QLatin1String("baseband")))
        return BoardFamily::Baseband;
    // Exact names only; a phone name that merely starts like one of these still falls through to
    // PhoneL.
    static const char* const longBoards[] = {"board_iphone_4",     "board_iphone_5",
                                             "board_iphone_5c_4g", "board_iphone_5c_3g",
                                             "board_iphone_5s",    "board_iphone_se"};
    for (const char* b : longBoards) {
        if (name == QLatin1String(b))
            return BoardFamily::PhoneLong;
    }
    return BoardFamily::PhoneL;
}

} // namespace

// Leaves *profile untouched when the name is not in the catalog; otherwise it fills a local
// profile and assigns it in one step at the end.
bool makeProfile(const QString& resourceName, BoardProfile* profile)
{
    const NorvaneFile* row = nullptr;
    // Linear scan; the first row with an equal resourceName wins.
    for (const NorvaneFile& f : *BoardFileList()) {
        if (f.resourceName == resourceName) {
            row = &f;
            break;
        }
    }
    if (!row)
        return false;

    int items = 0;
    // No break here, so if a name appeared twice in kTargets the later entry would set the count.
    for (const Target& t : kTargets) {
        if (resourceName == QLatin1String(t.name))
            items = t.items;
    }
    if (items == 0)
        items = 20000; // a row added to the catalog later still gets a board

    BoardProfile p;
    p.resourceName = resourceName;
    p.boardId = static_cast<int32_t>(row->id);
    p.kind = row->kind;
    p.family = familyOf(resourceName, row->kind);
    p.targetItems = items;
    // Maps 15,000 items to 0 and 65,000 to 1, linearly and clamped. For example, 40,000 items give
    // (40000 - 15000) / 50000 = 0.5, and the 20,000 fallback gives 0.1.
    p.era = std::clamp((items - 15000) / 50000.0, 0.0, 1.0);
    // A modem half with 38,500 items has a base era of 0.47, which becomes 0.82 here; min keeps
    // the result at most 1.
    if (p.family == BoardFamily::Baseband || p.family == BoardFamily::Rf)
        p.era = std::min(1.0, p.era + 0.35); // modem halves belong to the newest phones
    // Tablet modem boards get a fixed mid era whatever their item count.
    if (p.family == BoardFamily::TabletBaseband)
        p.era = 0.5;
    // Every phone family counts as cellular. A main tablet board counts only when its name
    // contains 4g or 3g.
    p.cellular = p.family == BoardFamily::PhoneLong || p.family == BoardFamily::PhoneL
                 || p.family == BoardFamily::Baseband || p.family == BoardFamily::Rf
                 || p.family == BoardFamily::TabletBaseband
                 || (p.family == BoardFamily::Tablet
                     && (resourceName.contains(QLatin1String("4g"))
                         || resourceName.contains(QLatin1String("3g"))));
    // Diode values exist for the boards that come with a schematic.
    p.valueMarkers = !row->pdfName.isEmpty();
    // Looked up by the catalog id, not by the name.
    p.mirroredSideB = isMirroredBoard(NorvaneFileId(p.boardId));
    p.seed = hashBytes(resourceName.toUtf8());

    // Takes the first match of 820-digits-capital letter anywhere in the row title.
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("820-[0-9]+-[A-Z]")).match(row->title);
    if (m.hasMatch()) {
        p.partNumber = m.captured(0);
    } else {
        // Otherwise the serial comes from the seed. seed % 9000 lies in 0..8999, so the serial
        // lies in 1000..9999. For example, seed 12345 gives 3345 + 1000 = 4345 and the part number
        // 820-04345-A.
        const int serial = static_cast<int>(p.seed % 9000) + 1000;
        p.partNumber = QStringLiteral("820-0%1-A").arg(serial);
    }
    *profile = p;
    return true;
}

} // namespace BoardGen
