#include "common/Constants.h"

const std::array<const char*, WINDOW_TITLE_COUNT> WindowTitles = {
    "Pellora Dessel",    "Pellora Varnek", "Pellora Varnek Lite", "Pellora Varnek FM", "Pellora Configuration Tool",
    "Pellora Tessarine",
};
