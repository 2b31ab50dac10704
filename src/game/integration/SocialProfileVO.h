#pragma once

#include <string>

namespace game {

/// A user's profile at a social network.
struct SocialProfileVO {
    std::string Uid;
    std::string FirstName;
    std::string LastName;
    std::string UrlProfile;
    bool isMan = false;
    std::string PicSmall;
    std::string PicMedium;
    std::string PicBig;
    std::string BirthDate;  ///< As the network gives it.
    std::string City;
    std::string Country;
};

}  // namespace game
