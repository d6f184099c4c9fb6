/*
 * Holds the catalogue that generated boards are built from: passive sizes with era weights, chip
 * and connector roles with their supply rails and signal groups, and the part list of each board
 * family. The role tables live in function-local statics and are reached by key through icRole and
 * connectorRole. The placement code walks the FamilyPart lists from familyIcs and familyConnectors
 * in order and looks each key up there. Fields that change with era come as old/new pairs, which
 * callers blend linearly by the profile's era. ballName turns grid coordinates into the ball names
 * used for BGA pads.
 */
#include "parts.h"

#include <cstring>

namespace BoardGen {

// Rows are read by index in pickSize, which blends weightOld toward weightNew by era. For small
// picks it zeroes rows longer than 120, which here are 0603 and 0805. pad is how far each end
// contact reaches along the part's long axis in placePassive. The weights need not sum to one,
// because pickSize scales its draw by their total.
const PassiveSize kPassiveSizes[] = {
    {"01005", 44, 22, 16, 0.00, 0.50},  {"0201", 70, 34, 26, 0.45, 0.38},
    {"0402", 116, 56, 44, 0.40, 0.09},  {"0603", 176, 86, 64, 0.10, 0.02},
    {"0805", 220, 130, 80, 0.05, 0.01},
};
// Counted from the array itself, so a row added above is seen by every loop over kPassiveSizes.
const int kPassiveSizeCount = sizeof(kPassiveSizes) / sizeof(kPassiveSizes[0]);

const std::vector<const char*> kBoardRails = {
    "PP_VBATT", "PP_VDD_MAIN", "PP_VDD_BOOST", "PP1V8_ALWAYS",
    "PP1V8_S2", "PP3V0_S2",    "PP1V8",        "PP3V3_OUT",
};

const SignalGroup kGenericSignals = {"GPIO_%1"};

namespace {

// Built on the first call and kept for the whole run, so icRole can return references into it.
// Entries follow IcRole's field order: key, description, package, size and sizeNew, aspect, pitch
// and pitchNew, shield, polygon, rails, groups. The first entry also serves as the result for
// unknown keys, so reordering the table changes what a failed lookup returns.
const std::vector<IcRole>& icRoles()
{
    // As an example, placeIc draws soc at era 0 as 1200 × 1.3 = 1560 units on each side, square
    // because aspect is 1.0. At era 1 it is 1450 × 1.3 = 1885, floored to 1880.
    static const std::vector<IcRole> roles = {
        {"soc",
         "APPLICATION PROCESSOR",
         Package::BgaDepop,
         1200,
         1450,
         1.0,
         50,
         40,
         true,
         true,
         {"PP_CPU", "PP_GPU", "PP_SOC_S1", "PP1V8_S2", "PP0V8_S1", "PP1V1_SDRAM", "PP1V8_ALWAYS",
          "PP_VAR_SOC"},
         {{"I2C%1_AP_SCL", "I2C%1_AP_SDA"},
          {"SPI%1_AP_SCLK", "SPI%1_AP_MOSI", "SPI%1_AP_MISO", "SPI%1_AP_CS_L"},
          {"UART%1_AP_TXD", "UART%1_AP_RXD"},
          {"MIPI%1C_TO_AP_DATA0_P", "MIPI%1C_TO_AP_DATA0_N", "MIPI%1C_TO_AP_DATA1_P",
           "MIPI%1C_TO_AP_DATA1_N", "MIPI%1C_TO_AP_CLK_P", "MIPI%1C_TO_AP_CLK_N"},
          {"PCIE_AP_TO_NAND_TXD%1_P", "PCIE_AP_TO_NAND_TXD%1_N", "PCIE_NAND_TO_AP_RXD%1_P",
           "PCIE_NAND_TO_AP_RXD%1_N"},
          {"AP_TO_PMU_GPIO%1"},
          {"GPIO_AP_%1"},
          {"AP_TO_LCM_RESET%1_L"},
          {"I2S%1_AP_BCLK", "I2S%1_AP_LRCLK", "I2S%1_AP_DOUT", "I2S%1_AP_DIN"}}},
        {"nand",
         "NAND FLASH",
         Package::BgaPerimeter,
         1100,
         1000,
         1.3,
         65,
         50,
         false,
         true,
         {"PP3V0_NAND", "PP0V9_NAND", "PP1V8_S2"},
         {{"NAND_IO%1"},
          {"NAND_TO_AP_RDY%1"},
          {"PCIE_NAND_TO_AP_RXD%1_P", "PCIE_NAND_TO_AP_RXD%1_N"}}},
        {"pmu",
         "PMU",
         Package::BgaFull,
         750,
         700,
         1.0,
         50,
         40,
         true,
         false,
         {"PP_VDD_MAIN", "PP1V8", "PP1V8_S2", "PP3V0_S2", "PP0V9_NAND", "PP3V0_NAND", "PP_VDD_RTC",
          "PP1V2_S2", "PP_CPU", "PP_GPU", "PP_SOC_S1"},
         {{"PMU_BUCK%1_FB"},
          {"PMU_TO_AP_IRQ%1_L"},
          {"PMU_AMUX_%1"},
          {"PMU_GPIO%1"},
          {"I2C%1_PMU_SCL", "I2C%1_PMU_SDA"}}},
        {"modem",
         "BASEBAND",
         Package::BgaDepop,
         1100,
         1250,
         1.0,
         50,
         40,
         true,
         true,
         {"PP_VDD_BB", "PP_BB_1V8", "PP_BB_0V8", "PP_BB_1V2", "PP_VDD_MAIN"},
         {{"BB_GPIO_%1"},
          {"BB_TO_AP_WAKE%1"},
          {"AP_TO_BB_RESET%1_L"},
          {"BB_SIM%1_CLK", "BB_SIM%1_DATA", "BB_SIM%1_RST"},
          {"PCIE_AP_TO_BB_TXD%1_P", "PCIE_AP_TO_BB_TXD%1_N", "PCIE_BB_TO_AP_RXD%1_P",
           "PCIE_BB_TO_AP_RXD%1_N"},
          {"BB_RFFE%1_SCLK", "BB_RFFE%1_SDATA"},
          {"BB_IQ%1_I_P", "BB_IQ%1_I_N", "BB_IQ%1_Q_P", "BB_IQ%1_Q_N"}}},
        {"bbpmu",
         "BASEBAND PMU",
         Package::BgaFull,
         600,
         520,
         1.0,
         50,
         40,
         true,
         false,
         {"PP_VDD_BB", "PP_BB_1V8", "PP_BB_0V8", "PP_VDD_MAIN"},
         {{"BBPMU_BUCK%1_FB"}, {"BBPMU_GPIO%1"}, {"BBPMU_TO_BB_IRQ%1_L"}}},
        {"transceiver",
         "TRANSCEIVER",
         Package::BgaFull,
         650,
         620,
         0.9,
         45,
         40,
         true,
         false,
         {"PP_RF_1V8", "PP_RF_1V2", "PP_BB_1V8"},
         {{"WTR_PRX%1_IN"},
          {"WTR_DRX%1_IN"},
          {"WTR_TX%1_OUT"},
          {"RFFE%1_SCLK", "RFFE%1_SDATA"},
          {"BB_IQ%1_I_P", "BB_IQ%1_I_N", "BB_IQ%1_Q_P", "BB_IQ%1_Q_N"}}},
        {"pa",
         "PA MODULE",
         Package::Lga,
         500,
         420,
         0.8,
         60,
         50,
         true,
         false,
         {"PP_PA_VCC", "PP_VDD_MAIN", "PP_PA_BATT"},
         {{"PA_RFIN_%1"}, {"PA_RFOUT_ANT%1"}, {"LAT_PA_MIPI%1_SCLK", "LAT_PA_MIPI%1_SDATA"}}},
        {"wifi",
         "WLAN BT MODULE",
         Package::Lga,
         1000,
         850,
         0.8,
         60,
         50,
         true,
         false,
         {"PP3V3_WLAN", "PP1V8_WLAN", "PP_VDD_MAIN"},
         {{"WLAN_TO_AP_GPIO%1"},
          {"BT_UART%1_TXD", "BT_UART%1_RXD", "BT_UART%1_RTS_L", "BT_UART%1_CTS_L"},
          {"PCIE_AP_TO_WLAN_TXD%1_P", "PCIE_AP_TO_WLAN_TXD%1_N"},
          {"WLAN_ANT%1_2G", "WLAN_ANT%1_5G"}}},
        {"audio",
         "AUDIO CODEC",
         Package::BgaFull,
         500,
         450,
         1.0,
         50,
         40,
         false,
         false,
         {"PP1V8_AUDIO", "PP_VDD_MAIN", "PP1V8_S2"},
         {{"AUDIO_I2S%1_BCLK", "AUDIO_I2S%1_LRCLK", "AUDIO_I2S%1_DIN", "AUDIO_I2S%1_DOUT"},
          {"CODEC_TO_AP_INT%1_L"},
          {"MIC%1_BIAS", "MIC%1_P", "MIC%1_N"}}},
        {"amp",
         "SPEAKER AMP",
         Package::BgaFull,
         300,
         260,
         1.0,
         50,
         40,
         false,
         false,
         {"PP_VDD_MAIN", "PP1V8_AUDIO"},
         {{"SPKR%1_P", "SPKR%1_N"}, {"SPKAMP_TO_AP_IRQ%1_L"}}},
        {"charger",
         "USB CHARGER",
         Package::BgaFull,
         380,
         330,
         0.85,
         50,
         40,
         false,
         false,
         {"PP5V0_USB", "PP_VBATT", "PP_VDD_MAIN", "PP3V0_TRISTAR"},
         {{"USB%u_DP", "USB%u_DN"}, {"TRISTAR_TO_AP_INT%1"}, {"ACC_ID%1"}, {"CHGR_GPIO%1"}}},
        {"backlight",
         "BACKLIGHT DRIVER",
         Package::BgaFull,
         220,
         180,
         1.0,
         50,
         40,
         false,
         false,
         {"PP_LCM_BL_ANODE", "PP_VDD_MAIN"},
         {{"BL_SW%1"}, {"BL_PWM%1"}}},
        {"displaypmu",
         "DISPLAY PMU",
         Package::BgaFull,
         260,
         220,
         1.0,
         50,
         40,
         false,
         false,
         {"PP5V7_LCM_AVDDH", "PP_LCM_AVDDN", "PP1V8_S2"},
         {{"LCM_TO_AP_TE%1"}, {"DISPLAY_PMU_EN%1"}}},
        {"nfc",
         "NFC",
         Package::BgaFull,
         400,
         340,
         0.9,
         50,
         40,
         true,
         false,
         {"PP1V8_NFC", "PP_VDD_MAIN"},
         {{"NFC_ANT%1_P", "NFC_ANT%1_N"}, {"NFC_TO_AP_IRQ%1"}}},
        {"sensor",
         "MOTION SENSOR",
         Package::Lga,
         300,
         250,
         0.8,
         50,
         40,
         false,
         false,
         {"PP1V8_S2", "PP3V0_S2"},
         {{"SENSOR_TO_AP_INT%1_L"}, {"SPI%1_IMU_SCLK", "SPI%1_IMU_MOSI", "SPI%1_IMU_MISO"}}},
        {"campmu",
         "CAMERA PMU",
         Package::BgaFull,
         260,
         220,
         1.0,
         50,
         40,
         false,
         false,
         {"PP1V2_CAM", "PP2V85_CAM", "PP1V8_CAM"},
         {{"CAM%1_TO_AP_XSHUTDOWN"}, {"CAM%1_I2C_SCL", "CAM%1_I2C_SDA"}}},
        {"tcon",
         "TIMING CONTROLLER",
         Package::BgaFull,
         800,
         700,
         1.0,
         50,
         40,
         false,
         false,
         {"PP1V8_TCON", "PP3V3_LCD", "PP_VDD_MAIN"},
         {{"EDP_ML%1_P", "EDP_ML%1_N"}, {"EDP_AUX%1_P", "EDP_AUX%1_N"}, {"TCON_GPIO%1"}}},
    };
    return roles;
}

// Uses the same scheme as icRoles, with fields key, pins, pinsNew, rails and groups; the first
// entry, display, is returned for unknown keys. No entries exist for coax, battery or springs,
// because placeConnectors handles those keys itself before any lookup.
const std::vector<ConnectorRole>& connectorRoles()
{
    // As an example, display at era 0.5 blends to 45 pins, which placeConnector rounds up to 46 so
    // its two rows are equal.
    static const std::vector<ConnectorRole> roles = {
        {"display",
         40,
         50,
         {"PP5V7_LCM_AVDDH", "PP_LCM_AVDDN", "PP1V8_S2", "PP_LCM_BL_ANODE"},
         {{"MIPI%1_DSI_DATA0_P", "MIPI%1_DSI_DATA0_N", "MIPI%1_DSI_DATA1_P", "MIPI%1_DSI_DATA1_N",
           "MIPI%1_DSI_CLK_P", "MIPI%1_DSI_CLK_N"},
          {"LCM_TO_AP_TE%1"},
          {"AP_TO_LCM_RESET%1_L"}}},
        {"touch",
         30,
         34,
         {"PP3V0_S2", "PP1V8_S2"},
         {{"TOUCH_SPI%1_SCLK", "TOUCH_SPI%1_MOSI", "TOUCH_SPI%1_MISO", "TOUCH_SPI%1_CS_L"},
          {"TOUCH_TO_AP_INT%1_L"}}},
        {"camera",
         30,
         40,
         {"PP2V85_CAM", "PP1V2_CAM", "PP1V8_CAM"},
         {{"MIPI%1C_TO_AP_DATA0_P", "MIPI%1C_TO_AP_DATA0_N", "MIPI%1C_TO_AP_DATA1_P",
           "MIPI%1C_TO_AP_DATA1_N", "MIPI%1C_TO_AP_CLK_P", "MIPI%1C_TO_AP_CLK_N"},
          {"CAM%1_I2C_SCL", "CAM%1_I2C_SDA"},
          {"CAM%1_TO_AP_XSHUTDOWN"}}},
        {"dock",
         30,
         40,
         {"PP5V0_USB", "PP_VDD_MAIN", "PP3V0_TRISTAR"},
         {{"USB%u_DP", "USB%u_DN"},
          {"ACC_ID%1"},
          {"MIC%1_P", "MIC%1_N"},
          {"SPKR%1_P", "SPKR%1_N"}}},
        {"buttons",
         16,
         20,
         {"PP1V8_ALWAYS", "PP_VDD_MAIN"},
         {{"BUTTON%1_VOL_UP_L", "BUTTON%1_VOL_DOWN_L", "BUTTON%1_HOLD_KEY_L",
           "BUTTON%1_RINGER_A"}}},
        {"sim",
         10,
         10,
         {"PP_SIM_VCC"},
         {{"BB_SIM%1_CLK", "BB_SIM%1_DATA", "BB_SIM%1_RST"}, {"SIM%1_DETECT"}}},
        {"speaker", 6, 6, {"PP_VDD_MAIN"}, {{"SPKR%1_P", "SPKR%1_N"}}},
        {"flex",
         40,
         60,
         {"PP_VDD_MAIN", "PP1V8_S2", "PP_VBATT"},
         {{"PCIE_AP_TO_BB_TXD%1_P", "PCIE_AP_TO_BB_TXD%1_N", "PCIE_BB_TO_AP_RXD%1_P",
           "PCIE_BB_TO_AP_RXD%1_N"},
          {"BB_TO_AP_WAKE%1"},
          {"AP_TO_BB_RESET%1_L"},
          {"I2C%1_AP_SCL", "I2C%1_AP_SDA"}}},
    };
    return roles;
}

} // namespace

// Does a linear strcmp scan, so key must be a non-null C string. A key that matches nothing
// returns the first role, soc, instead of reporting a miss.
const IcRole& icRole(const char* key)
{
    for (const IcRole& r : icRoles()) {
        if (std::strcmp(r.key, key) == 0)
            return r;
    }
    return icRoles().front();
}

// Works like icRole: an unmatched key returns the display role.
const ConnectorRole& connectorRole(const char* key)
{
    for (const ConnectorRole& r : connectorRoles()) {
        if (std::strcmp(r.key, key) == 0)
            return r;
    }
    return connectorRoles().front();
}

// Lists chips in the order placeIcs places them, so earlier entries get first choice of free area.
// Sides are only preferences, since placeIcs retries on the other side. A repeated key makes a
// separate part, e.g. the two amp chips on Core.
std::vector<FamilyPart> familyIcs(BoardFamily family, bool cellular)
{
    std::vector<FamilyPart> parts;
    // Appends the cellular chip set: the modem on the given side, and the transceiver, baseband
    // PMU and two PA modules on the opposite side. It adds nothing when cellular is false, so
    // among the families only PhoneLong, PhoneL and Tablet change their chips with the flag.
    auto radio = [&](int side) {
        if (!cellular)
            return;
        parts.insert(parts.end(), {{"modem", side},
                                   {"transceiver", otherSide(side)},
                                   {"bbpmu", otherSide(side)},
                                   {"pa", otherSide(side)},
                                   {"pa", otherSide(side)}});
    };
    switch (family) {
    case BoardFamily::PhoneLong:
        parts = {{"soc", SideA},       {"nand", SideA},   {"pmu", SideB},
                 {"wifi", SideB},      {"audio", SideB},  {"charger", SideA},
                 {"backlight", SideA}, {"sensor", SideB}, {"nfc", SideB}};
        radio(SideA);
        break;
    case BoardFamily::PhoneL:
        parts = {{"soc", SideA},        {"nand", SideA},   {"pmu", SideB},     {"wifi", SideB},
                 {"audio", SideB},      {"amp", SideB},    {"charger", SideA}, {"backlight", SideA},
                 {"displaypmu", SideA}, {"campmu", SideB}, {"sensor", SideB},  {"sensor", SideA},
                 {"nfc", SideB}};
        radio(SideA);
        parts.push_back({"pa", SideB});
        break;
    case BoardFamily::Core:
        parts = {{"soc", SideA},        {"nand", SideA},   {"pmu", SideA},     {"audio", SideB},
                 {"amp", SideB},        {"amp", SideB},    {"charger", SideB}, {"backlight", SideB},
                 {"displaypmu", SideB}, {"campmu", SideB}, {"sensor", SideB},  {"wifi", SideB},
                 {"nfc", SideB},        {"sensor", SideA}};
        break;
    // Baseband, Rf and TabletBaseband carry their radio chips in fixed lists and do not read
    // cellular.
    case BoardFamily::Baseband:
        parts = {{"modem", SideA}, {"bbpmu", SideA}, {"transceiver", SideB}, {"pa", SideB},
                 {"pa", SideB},    {"pa", SideB},    {"pa", SideA},          {"pa", SideB}};
        break;
    case BoardFamily::Rf:
        parts = {
            {"transceiver", SideA}, {"pa", SideA}, {"pa", SideA}, {"pa", SideB}, {"pa", SideB}};
        break;
    case BoardFamily::Tablet:
        parts = {{"soc", SideA},  {"nand", SideA}, {"pmu", SideB},     {"audio", SideB},
                 {"amp", SideB},  {"amp", SideB},  {"charger", SideB}, {"backlight", SideA},
                 {"tcon", SideA}, {"wifi", SideB}, {"sensor", SideB},  {"campmu", SideA}};
        radio(SideA);
        break;
    case BoardFamily::TabletBaseband:
        parts = {{"modem", SideA}, {"bbpmu", SideB}, {"transceiver", SideA},
                 {"pa", SideB},    {"pa", SideB},    {"pa", SideB}};
        break;
    }
    return parts;
}

// Entries name either a connectorRoles key or one of coax, battery and springs. placeConnectors
// turns those three into a coax jack, a battery connector or a batch of three spring contacts.
std::vector<FamilyPart> familyConnectors(BoardFamily family, bool cellular)
{
    std::vector<FamilyPart> parts;
    switch (family) {
    case BoardFamily::PhoneLong:
        parts = {{"display", SideA}, {"touch", SideA},   {"camera", SideA}, {"dock", SideB},
                 {"buttons", SideB}, {"battery", SideA}, {"coax", SideB},   {"coax", SideB},
                 {"coax", SideA},    {"springs", SideB}};
        break;
    case BoardFamily::PhoneL:
        parts = {{"display", SideA}, {"touch", SideA},   {"camera", SideA},  {"camera", SideA},
                 {"dock", SideB},    {"buttons", SideB}, {"speaker", SideB}, {"battery", SideA},
                 {"coax", SideB},    {"coax", SideB},    {"coax", SideA},    {"coax", SideB},
                 {"springs", SideB}};
        break;
    case BoardFamily::Core:
        parts = {{"display", SideA}, {"touch", SideA}, {"camera", SideA},  {"camera", SideA},
                 {"camera", SideA},  {"dock", SideB},  {"buttons", SideB}, {"speaker", SideB},
                 {"battery", SideA}, {"flex", SideB},  {"coax", SideB},    {"springs", SideB}};
        break;
    case BoardFamily::Baseband:
        parts = {{"sim", SideA},  {"flex", SideA}, {"coax", SideA},
                 {"coax", SideA}, {"coax", SideA}, {"coax", SideB},
                 {"coax", SideB}, {"coax", SideB}, {"springs", SideB}};
        break;
    case BoardFamily::Rf:
        parts = {{"flex", SideA}, {"coax", SideA}, {"coax", SideA},   {"coax", SideA},
                 {"coax", SideB}, {"coax", SideB}, {"springs", SideB}};
        break;
    case BoardFamily::Tablet:
        parts = {{"display", SideA}, {"display", SideA}, {"touch", SideA},   {"touch", SideA},
                 {"camera", SideA},  {"camera", SideA},  {"dock", SideB},    {"buttons", SideB},
                 {"speaker", SideB}, {"speaker", SideB}, {"battery", SideA}, {"coax", SideB},
                 {"coax", SideB}};
        break;
    case BoardFamily::TabletBaseband:
        parts = {{"sim", SideA},  {"flex", SideA}, {"coax", SideA},   {"coax", SideA},
                 {"coax", SideB}, {"coax", SideB}, {"springs", SideB}};
        break;
    }
    // The cellular extras are appended after the family list, so they are placed last and get
    // whatever room is left. Tablet gains a SIM and two coax jacks, the phones only a SIM.
    if (cellular && (family == BoardFamily::PhoneLong || family == BoardFamily::PhoneL))
        parts.push_back({"sim", SideA});
    if (cellular && family == BoardFamily::Tablet) {
        parts.push_back({"sim", SideA});
        parts.push_back({"coax", SideA});
        parts.push_back({"coax", SideB});
    }
    return parts;
}

// Every enumerator returns inside the switch, so the trailing 0.5 is reached only for a value
// outside the enum.
double familyAspect(BoardFamily family)
{
    switch (family) {
    case BoardFamily::PhoneLong:
        return 0.36;
    case BoardFamily::PhoneL:
        return 0.44;
    case BoardFamily::Core:
        return 0.52;
    case BoardFamily::Baseband:
        return 0.62;
    case BoardFamily::Rf:
        return 0.70;
    case BoardFamily::Tablet:
        return 0.20;
    case BoardFamily::TabletBaseband:
        return 0.30;
    }
    return 0.5;
}

// Row indexes map to letters of the 20-letter table, and column indexes become 1-based numbers.
// For example (0,0) gives A1, (19,4) gives Y5, (20,0) gives AA1 and (45,2) gives BF3.
QByteArray ballName(int row, int col)
{
    static const char letters[] = "ABCDEFGHJKLMNPRTUVWY"; // 20 letters
    QByteArray name;
    // row / 20 - 1 picks the leading letter: rows 20 to 39 start with A and rows 40 to 59 with B.
    // The two-letter form reaches up to row 419.
    if (row >= 20)
        name += letters[row / 20 - 1];
    name += letters[row % 20];
    name += QByteArray::number(col + 1);
    return name;
}

} // namespace BoardGen
