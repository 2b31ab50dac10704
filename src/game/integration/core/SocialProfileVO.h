#pragma once

#include <string>
#include <vector>

namespace game {

/// A user's profile at a social network. What the network does not tell stays empty.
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

    /// Opens the user's page at the network.
    void GotoUserPage() const;

    bool operator==(const SocialProfileVO&) const = default;
};

using Profiles = std::vector<SocialProfileVO>;

}  // namespace game
