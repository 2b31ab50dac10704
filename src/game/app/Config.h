#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Types.h"

namespace platform {
class Platform;
}

namespace game {

struct DeploymentSettings;

/// What differs between editions and screens. Written twice in a process: by `detect` at launch and by
/// `fitViewport` when the root first exists.
///
/// Everything below the root is laid out in design units (a design area 960 wide), and the root is scaled
/// once by `pixelsPerUnit`. Screens and dialogs therefore need only the design-unit functions at the end.
struct Config {
    /// The codes are also the login's "reference".
    enum Edition { UNDETECTED, FACEBOOK, VK, TMARKET, IOS, ANDROID, OD, VANT, VANT_AUTO, TEST };

    static inline Edition PLATFORM = UNDETECTED;
    static inline bool IS_MOBILE = false;  ///< There is no hosting page.
    static inline bool IS_RUSSIA = false;
    static inline bool IS_VANT = false;
    static inline bool IS_FACEBOOK = false;
    static inline bool IS_TMARKET = false;

    static inline float RESOLUTION_X = 0;  ///< The window's larger side in pixels.
    static inline float RESOLUTION_Y = 0;  ///< Its smaller side.
    static inline float SCALE = 1;         ///< 0.5 with the "x/" content, 1 with "2x/".
    static inline float WIDTH = 960;       ///< The scaled design size; from the fit on, the viewport in pixels.
    static inline float HEIGHT = 640;
    static inline float RATIO = 1;  ///< Pixels = design units x SCALE / RATIO.
    static inline float GAP_X = 0;  ///< The margins of the centred design area, in pixels.
    static inline float GAP_Y = 0;
    static inline std::optional<std::string> VERSION;  ///< The page parameter "v".

    static constexpr int TOTAL_CHECKERS = 15;
    static constexpr int MAX_SLOTS = 28;
    static constexpr int MY_BROKEN_CHECKERS_SLOT_INDEX = 24;
    static constexpr int OPPONENT_BROKEN_CHECKERS_SLOT_INDEX = 25;
    static constexpr int MY_COLLECTED_CHECKERS_SLOT_INDEX = 26;
    static constexpr int OPPONENT_COLLECTED_CHECKERS_SLOT_INDEX = 27;
    static constexpr int CHECKERS_HEIGHT = 44;            ///< The step between stacked checkers, in design units.
    static constexpr int GAME_STATUS_CHECK_INTERVAL = 1;  ///< Seconds.

    static constexpr std::string_view LEVELS_XML = "l";
    static constexpr std::string_view ACHIEVEMENTS_XML = "a";
    static constexpr std::string_view NEWS_XML = "n";
    static constexpr std::string_view GIFT_XML = "g";
    static constexpr std::string_view ITEMS_XML = "i";
    static constexpr std::string_view LANGUAGE_XML = "lang";
    static constexpr std::string_view ZONES_XML = "z";
    static constexpr std::string_view TOURNAMENTS_XML = "t";

    static inline std::string CONTENT_SERVER_ADDRESS;  ///< Ends in the scale folder.
    static inline std::string APPLICATION_SERVER_ADDRESS;
    static inline std::vector<std::string> APPLICATION_SERVER_IPS;
    static inline std::string FACEBOOK_APP_ID;
    static inline std::string IOS_ANALYTICS_ID;
    static inline std::string ANDROID_ANALYTICS_ID;

    /// Finds the edition, the resolution, the scale and the addresses.
    static void detect(platform::Platform& platform, DeploymentSettings settings);
    /// Scales the design area to the largest size that fits the viewport, and centres it.
    static void fitViewport(float viewportWidth, float viewportHeight);

    /// Whether a window of this size, with the design area fitted to it, shows no more than half the texels of
    /// each side of the content's pictures, which hold two texels per design unit at `SCALE` 1.
    static bool halfDensityEnough(platform::PixelSize window);

    static const DeploymentSettings& settings();
    /// "x/" or "2x/".
    static std::string scaleFolder() { return SCALE < 1 ? "x/" : "2x/"; }
    /// "?v=" and the version; empty when there is none.
    static std::string versionQuery();

    static float pixelsPerUnit() { return SCALE / RATIO; }
    static float designWidth() { return 960; }
    static float designHeight() { return IS_MOBILE ? 640 : 800; }
    /// The whole viewport and the design area's margins in it, in design units.
    static float stageWidth() { return WIDTH / pixelsPerUnit(); }
    static float stageHeight() { return HEIGHT / pixelsPerUnit(); }
    static float marginX() { return GAP_X / pixelsPerUnit(); }
    static float marginY() { return GAP_Y / pixelsPerUnit(); }
};

}  // namespace game
