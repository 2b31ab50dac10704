#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The hosts, ids and keys of one deployment: the fields of settings.json, described in docs/settings.md.
struct DeploymentSettings {
    std::vector<std::string> gameServers;
    int gamePort = 0;
    std::string gameWebSocket;

    std::string contentHost;
    std::string partnerContentHost;
    std::string applicationServer;
    std::string imageProxyUserId;
    std::string imageProxyPassword;

    std::string eventLog;
    std::string eventGameId;
    std::string eventGameKey;
    std::string russianEventGameId;
    std::string russianEventGameKey;

    std::string facebookAppId;
    std::string iosAnalyticsId;
    std::string androidAnalyticsId;
    std::string iosFlurryKey;
    std::string androidFlurryKey;

    std::string facebookSite;
    std::string vkSite;
    std::string okSite;
    std::string facebookCommunity;
    std::string vkCommunity;
    std::string okCommunity;
    std::string appStorePage;
    std::string googlePlayPage;

    std::string facebookGraph;
    std::string facebookPictures;
    std::string facebookCanvasPage;
    std::string vkApi;
    std::string vkUploadRelay;
    std::string vkCallTemplate;
    std::string mailruApi;
    std::string mailruPrivateKey;
    std::string mailruPostTitle;
    std::string pageElementId;

    std::string advertServer;
    std::string bundleId;
    std::string iosInterstitialUnit;
    std::string androidInterstitialUnit;
    std::string appStoreId;
    std::string androidPackageId;

    /// Throws `std::runtime_error` with one line that names the field at fault, never its value.
    static DeploymentSettings parse(std::string_view json);
};

}  // namespace game
