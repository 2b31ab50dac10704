#pragma once

namespace game {

/// Only the first four networks have an adapter.
enum class SocialNetworkTypes {
    AUTO_DETECT = -1,  ///< The page parameters decide.
    NONE = 0,
    VKONTAKTE = 1,
    MY_WORLD = 2,  ///< Mail.ru.
    ODNOKLASSNIKI = 3,
    FACEBOOK = 4,
    GPLUS = 5,
    MAMBA = 6,
    NEXT_GAME = 7,
};

}  // namespace game
