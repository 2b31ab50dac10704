/*
 * Checks the adapters for VK, OK, Mail.ru and Facebook against prepared replies and a fake page. A
 * test opens an adapter with page parameters, files replies under method names, calls the adapter,
 * and then looks at what went out: requests through calls(), dialogs and scripts through page.
 * Time is moved by hand, so retries and uploads that overtake each other run in a fixed order.
 * Signatures are compared with digests of texts spelled out beside them, which pins down the field
 * order, the secret and what stays unsigned.
 */
#include "game/integration/adapters/MM/RestLibMM.h"
#include "game/integration/adapters/VK/VKExternal.h"
#include "platform/Md5.h"
#include "services/NetworkTest.h"

// Every digest here was worked out by md5sum, from the text in the comment beside it.
namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

using Adapters = NetworkTest;

// MD5 appends one marker byte and eight bytes of length, so 55 bytes still fit into one block of
// 64 (55 + 9 = 64), while 56 need a second. Bytes of 0xff would also expose a char that is widened
// with its sign.
TEST(Md5, AgreesWithMd5sumOnBothSidesOfEveryBlockBoundary) {
    const std::pair<size_t, const char*> RUNS_OF_FF[]{
        {0, "d41d8cd98f00b204e9800998ecf8427e"},  {1, "00594fd4f42ba43fc1ca0427a0576295"},
        {55, "fd696aa639acaba9ce0e0964028fbe81"}, {56, "74444b7e7b01632f3277365c8ca35ec2"},
        {63, "2e8381ef75aa4df05c31143466ecc2a8"}, {64, "aabd2b2a451504e119a243d8e775fdad"},
        {65, "e7c92069c5ba53314b59f78132a80105"}, {1000, "23cc517ae5734b068e21c92920a5ee02"},
    };
    for (const auto& [length, digest] : RUNS_OF_FF) EXPECT_EQ(platform::md5Hex(std::string(length, '\xff')), digest);
}

TEST_F(Adapters, ReadTheSessionFromThePageParameters) {
    const auto describe = [](const IDataAdapter& adapter) {
        return joinIds(Uids{adapter.Me(), adapter.GetAppId(), adapter.GetAuthData(), adapter.GetReferalId(),
                            adapter.isAppUser() ? "installed" : "new"});
    };
    // The user_id names the one who invited the player. The player's own id, 100, and 0 both count
    // as nobody, as the next two checks show.
    EXPECT_EQ(describe(open(VK, {{"auth_key", "K"}, {"user_id", "5"}, {"is_app_user", "1"}})), "100,7,K,5,installed");
    EXPECT_EQ(describe(open(VK, {{"user_id", "100"}, {"is_app_user", "0"}})), "100,7,,,new");
    EXPECT_EQ(open(VK, {{"user_id", "0"}}).GetReferalId(), "");
    // The auth data joins the signature and the session key. The referer counts only when refplace
    // is friend_invitation; from the catalog it is dropped.
    EXPECT_EQ(describe(open(OK, {{"auth_sig", "K"}, {"referer", "5"}, {"refplace", "friend_invitation"}})),
              "100,APP,K/S,5,installed");
    EXPECT_EQ(open(OK, {{"referer", "5"}, {"refplace", "catalog"}}).GetReferalId(), "");
    EXPECT_EQ(describe(open(MAILRU, {{"authentication_key", "K"}, {"referer_id", "5"}})), "100,7,K,5,installed");
    EXPECT_EQ(describe(open(FACEBOOK)), "100," + Config::FACEBOOK_APP_ID + ",T&1,,installed");
}

TEST_F(Adapters, SendEachCallWithExactlyItsNetworksFieldsAndSignature) {
    const std::string VK_FIELDS = "uid,first_name,last_name,sex,photo,photo_medium,photo_big,bdate,city,country";
    const std::string OK_FIELDS = "uid,first_name,last_name,url_profile,gender,pic_1,pic_2,pic_3,birthday,location";
    // Gives the fields of the latest such call, or none if there was no call, so a missing request
    // fails the comparison instead of reading an empty list.
    const auto sent = [&](const char* method) {
        const std::vector<standin::WebRequest> found = calls(method);
        return found.empty() ? platform::Fields() : found.back().fields;
    };

    // VK signs the viewer id, then the fields sorted by name as name=value with nothing between
    // them, then the secret. The sid is sent but must stay out of the signed text.
    platform::Handle request = open(VK).GetProfiles("1", [](const Profiles&) {}, {});
    // 100api_id=7fields=<VK_FIELDS>format=JSONmethod=getProfilesuids=1v=3.0hush
    EXPECT_EQ(sent("getProfiles"), (platform::Fields{{"method", "getProfiles"},
                                                     {"api_id", "7"},
                                                     {"format", "JSON"},
                                                     {"v", "3.0"},
                                                     {"uids", "1"},
                                                     {"fields", VK_FIELDS},
                                                     {"sig", "f02310377c66b2801b2bdf7a66d86033"},
                                                     {"sid", "S"}}));
    // A viewer id that is not a number above 0 does not open the signed text:
    // api_id=7format=JSONmethod=friends.getv=3.0hush
    Parameters noViewer = VK;
    noViewer["viewer_id"] = "0";
    open(noViewer).GetFriends([](const Uids&) {});
    EXPECT_EQ(calls("friends.get").at(0).field("sig"), "59f4766c60f468c338f6ff059409a7c5");

    // OK sorts its fields the same way, but puts no viewer id in front and signs the session_key
    // as well.
    request = open(OK).GetProfiles("1", [](const Profiles&) {}, {});
    EXPECT_EQ(calls("users.getInfo").back().path, "/fb.do");
    // application_key=APPfields=<OK_FIELDS>format=JSONmethod=users.getInfosession_key=Suids=1hush
    EXPECT_EQ(sent("users.getInfo"), (platform::Fields{{"application_key", "APP"},
                                                       {"session_key", "S"},
                                                       {"method", "users.getInfo"},
                                                       {"uids", "1"},
                                                       {"fields", OK_FIELDS},
                                                       {"format", "JSON"},
                                                       {"sig", "3d1104c14cf5c5ff27e0db063ebc6d2e"}}));

    // Mail.ru puts the viewer id in front as VK does, signs the session_key as OK does, and ends
    // with the private key.
    const platform::Handle friends = open(MAILRU).GetAppFriends([](const Uids&) {});
    EXPECT_EQ(outside.http().requests.back().url.rfind(Config::settings().mailruApi, 0), 0u);
    // 100app_id=7ext=0format=JSONmethod=friends.getAppUserssecure=0session_key=S<the private key>
    EXPECT_EQ(sent("friends.getAppUsers"), (platform::Fields{{"method", "friends.getAppUsers"},
                                                             {"ext", "0"},
                                                             {"app_id", "7"},
                                                             {"session_key", "S"},
                                                             {"format", "JSON"},
                                                             {"secure", "0"},
                                                             {"sig", "fcf4620051675d05c7fb360c24801632"}}));
}

TEST_F(Adapters, GiveNoAnswerForAnErrorOrABadReply) {
    // Besides malformed and mistyped replies, the list has an error with plausible data beside it,
    // brackets nested 100,000 deep, which must not exhaust a recursive parser's stack, and valid
    // JSON followed by 5 MiB of spaces.
    const std::string BAD_REPLIES[]{"<html>",
                                    "17",
                                    R"([{"name":"no id"}])",
                                    R"({"response":[[]],"data":7,"uids":{}})",
                                    R"({"error":{"id":"1","error_code":5},"error_code":5,"uids":["1"],"data":[]})",
                                    std::string(100'000, '['),
                                    "[]" + std::string(5 << 20, ' ')};
    for (const Parameters& network : {VK, OK, MAILRU, FACEBOOK}) {
        for (const std::string& reply : BAD_REPLIES) {
            SCOPED_TRACE(network.begin()->first + ": " + reply.substr(0, 60));
            outside.http().answer("://", reply);
            int failures = 0;
            const platform::Handle request = open(network).GetProfiles(
                "1", [](const Profiles&) { ADD_FAILURE(); }, [&] { ++failures; });
            // No answer is not the same as an empty one. Here the callback is not called at all,
            // whereas a player without friends gets one empty list, which the tests below write as
            // ElementsAre(IsEmpty()).
            EXPECT_THAT(answers(&IDataAdapter::GetAppFriends), IsEmpty());
            EXPECT_EQ(failures, 1);
        }
    }
}

TEST_F(Adapters, VkReadsProfilesAndNamesTheirCities) {
    // An api_url among the page parameters decides where calls go, so the city lookup below
    // arrives at /other.
    open(VK, {{"api_url", "http://vk.test/other"}});
    replies["getProfiles"] = R"({"response":[
        {"uid":1,"first_name":"Ян","last_name":"Ли","sex":"2","photo":"s","photo_medium":"m","photo_big":"b",
         "bdate":"1.2","city":"60","country":1},
        {"uid":2,"sex":1,"city":60}, {"uid":3,"sex":2}, {"uid":4,"city":99}]})";
    // The reply names city 60 but not 99, so profile 4 keeps the bare id. Profile 3 has no city
    // and is left out of the lookup, whose ids are 60,60,99 with the repeated 60 kept.
    replies["places.getCityById"] = R"({"response":[{"cid":60,"name":"Казань"}]})";
    const Profiles read = profiles("1,2,3,4");

    ASSERT_THAT(read, SizeIs(4));
    EXPECT_EQ(read[0], (SocialProfileVO{"1", "Ян", "Ли", Config::settings().vkSite + "id1", true, "s", "m", "b", "1.2",
                                        "Казань", "1"}));
    EXPECT_EQ(joinIds(Uids{read[1].City, read[2].City, read[3].City}), "Казань,,99");
    // Only sex 2, as text or as a number, makes a man; profile 4 gives no sex and does not count
    // as one.
    EXPECT_TRUE(!read[1].isMan && read[2].isMan && !read[3].isMan);

    const standin::WebRequest lookup = calls("places.getCityById").at(0);
    EXPECT_EQ(lookup.path, "/other");
    EXPECT_EQ(lookup.field("sid"), "S");
    // 100api_id=7cids=60,60,99format=JSONmethod=places.getCityByIdv=3.0hush
    EXPECT_EQ(lookup.field("sig"), "5254470e161586c51d25b286550976a8");
}

TEST_F(Adapters, VkRepeatsAHastyCallAndLogsAnyOtherError) {
    replies["friends.get"] = R"({"error":{"error_code":6}})";
    Uids friends;
    open(VK).GetFriends([&](const Uids& ids) { friends = ids; });
    // Error 6 means too many calls a second. The call is repeated after a pause that is not yet
    // over at 340 ms but is by 390, and nothing is logged.
    outside.advance(340);
    EXPECT_THAT(calls("friends.get"), SizeIs(1));
    replies["friends.get"] = R"({"response":[5,"6"]})";
    outside.advance(50);
    EXPECT_THAT(friends, ElementsAre("5", "6"));
    EXPECT_THAT(page.calls, IsEmpty());

    // This error echoes the request with the session id in it. The log line must hold the fixed
    // text alone, so that the id does not reach the console.
    replies["friends.get"] = R"({"error":{"error_code":5,"request_params":"sid=S"}})";
    EXPECT_THAT(answers(&IDataAdapter::GetFriendProfiles), IsEmpty());
    EXPECT_THAT(page.callsOf("console.log"), ElementsAre(Arguments{"VKDataAdapter Api Error : "}));

    // Without ids there is nothing to ask, so the empty list is answered with no getProfiles call.
    replies["friends.getAppUsers"] = R"({"response":[]})";
    EXPECT_THAT(answers(&IDataAdapter::GetAppFriendProfiles), ElementsAre(IsEmpty()));
    EXPECT_THAT(calls("getProfiles"), IsEmpty());
}

TEST_F(Adapters, VkPostsThatOvertakeEachOtherKeepTheirOwnTextAndPicture) {
    IDataAdapter& vk = open(VK);
    replies["photos.getWallUploadServer"] = R"({"response":{"upload_url":"http://up.test/?a=1&b=2"}})";
    replies["photos.saveWallPhoto"] = R"({"response":[{"id":"photo9"}]})";
    // This upload takes 500 ms, so the second post overtakes the first between upload and save.
    // Each post must carry its own text, picture and owner through all its steps; kept in one
    // shared place, they would be mixed up.
    outside.http().answer("src=slow", R"({"photo":"P1","hash":"H1","server":1})", 200, 500);
    outside.http().answer("src=quick", R"({"photo":"P2","hash":"H2","server":2})");
    // An upload answer that is not JSON loses this post alone, which is why only two scripts are
    // expected at the end.
    outside.http().answer("src=broken", "not JSON");
    vk.PostToWall("first", "slow");
    vk.SendNotification("second", "55", "quick");
    vk.PostToWall("lost", "broken");
    outside.advance(1000);

    EXPECT_EQ(calls("").at(0).field("dst"), "http://up.test/?a=1&b=2");
    std::vector<std::string> saved;
    for (const auto& call : calls("photos.saveWallPhoto")) {
        saved.push_back(call.field("photo") + call.field("hash") + call.field("server") + call.field("message"));
    }
    EXPECT_THAT(saved, ElementsAre("P2H22second", "P1H11first"));
    EXPECT_THAT(page.scripts,
                ElementsAre(HasSubstr("VK.api('wall.post', {'owner_id':'55','message':'second','attachment':'photo9'}"),
                            HasSubstr("{'owner_id':'100','message':'first',")));
}

TEST_F(Adapters, NoTextLeavesItsStringInVksCallTemplate) {
    VKExternal external;
    std::string response;
    // The text holds what could end a JavaScript string: quotes, a backslash and line ends, U+2028
    // and U+2029 among them. It also holds the template's own placeholders, which must not be
    // filled in once they are part of a value, and a byte that is not UTF-8, which becomes U+FFFD.
    external.getFunction("a.b", {{"text", "'\\\n\u2028\u2029\"{CALL_FUNC}{PARAMS}{METHOD}{ELEMENT_ID}я\xff"}},
                         [&](auto value) { response = value; });
    EXPECT_THAT(page.scripts.at(0),
                HasSubstr(R"({'text':'\u0027\u005c\u000a\u2028\u2029\u0022{CALL_FUNC}{PARAMS}{METHOD}{ELEMENT_ID}я)"
                          "\ufffd'}, "));
    EXPECT_THAT(page.scripts.at(0), HasSubstr("VK.api('a.b', {"));
    EXPECT_THAT(page.scripts.at(0), HasSubstr("getElementById('game').brindel['a.b']"));
    page.callBack("a.b", {"[1]"});
    outside.settle();
    EXPECT_EQ(response, "[1]");
}

TEST_F(Adapters, OkReadsProfilesAndLoadsFriendsAHundredAtATime) {
    open(OK);
    replies["users.getInfo"] = R"([{"uid":"1","first_name":"A","last_name":"B","url_profile":"u","gender":"female",
        "pic_1":"s","pic_2":"m","pic_3":"b","birthday":"d","location":{"city":"C","country":"L"}}, {"uid":"2"}])";
    // Without a gender the second profile counts as a man, unlike in VK, where only sex 2 does.
    EXPECT_THAT(profiles("1,2"), ElementsAre(SocialProfileVO{"1", "A", "B", "u", false, "s", "m", "b", "d", "C", "L"},
                                             SocialProfileVO{.Uid = "2", .isMan = true}));

    replies["friends.getAppUsers"] = R"({"uids":[]})";
    EXPECT_THAT(answers(&IDataAdapter::GetAppFriendProfiles), ElementsAre(IsEmpty()));
    replies["friends.getAppUsers"] = R"({"uids":["8",9]})";
    EXPECT_THAT(answers(&IDataAdapter::GetAppFriends), ElementsAre(Uids{"8", "9"}));
    // application_key=APPformat=JSONmethod=friends.getAppUserssession_key=Shush
    EXPECT_EQ(calls("friends.getAppUsers").at(0).field("sig"), "7904af9656ed13b545fec00dd552f59b");

    knowEverybody();
    outside.http().requests.clear();
    // The 250 ids are asked for as 100 + 100 + 50, yet the caller gets a single answer with all
    // the profiles in the order of the ids.
    replies["friends.get"] = '[' + joinIds(numbers(250)) + ']';
    const std::vector<Profiles> given = answers(&IDataAdapter::GetFriendProfiles);
    ASSERT_THAT(given, SizeIs(1));
    EXPECT_EQ(idsOf(given[0]), numbers(250));
    std::vector<size_t> groups;
    for (const auto& call : calls("users.getInfo")) groups.push_back(splitIds(call.field("uids")).size());
    EXPECT_THAT(groups, ElementsAre(100, 100, 50));
}

TEST_F(Adapters, OkHoldsItsDialogsUntilConnectedAndConfirmsPostsOneAtATime) {
    IDataAdapter& ok = open(OK);
    // The page hands back the third value with the player's answer, and a confirmed post sends it
    // on as resig, plus sign intact.
    const auto answer = [&](const char* result) {
        page.callBack("okCallback", {"showConfirmation", result, "R+1"});
        outside.settle();
    };
    // Until okConnected arrives, only the connect call reaches the bridge. After that one
    // confirmation is shown at a time, so the second post waits for the answer to the first.
    ok.PostToWall("declined", "Win.png");
    ok.PostToWall("я & a+b #1", "Mars.png");
    EXPECT_THAT(page.calls, ElementsAre(support::FakePage::Call{"okBridge.connect", {"line"}}));
    page.callBack("okConnected");
    outside.settle();
    EXPECT_THAT(page.callsOf("okBridge.showConfirmation"), SizeIs(1));
    // The other dialogs end through the same callback, and answer no post.
    ok.InviteFriends("come");
    for (const char* dialog : {"showInvite", "showNotification"}) page.callBack("okCallback", {dialog, "ok", "R+1"});
    outside.settle();
    EXPECT_THAT(page.callsOf("okBridge.showConfirmation"), SizeIs(1));
    answer("cancel");
    EXPECT_THAT(outside.http().requests, IsEmpty());

    // application_key=APPattachment={"caption":"я & a+b #1","media":[{"src":"Mars.png","type":"image"}]}
    // message=я & a+b #1method=stream.publishsession_key=Shush
    const std::string signature = "ccbed2d082fb180b7128fc3ebd0fe76a";
    // The dialog gets the same signature that the publish call carries later, so the message and
    // the attachment must not change in between.
    EXPECT_THAT(page.callsOf("okBridge.showConfirmation").at(1),
                ElementsAre("stream.publish", "я & a+b #1", signature));
    answer("ok");
    // No post is open any more, so this second ok publishes nothing.
    answer("ok");
    ASSERT_THAT(calls("stream.publish"), SizeIs(1));
    EXPECT_EQ(
        calls("stream.publish")[0].fields,
        (platform::Fields{{"application_key", "APP"},
                          {"session_key", "S"},
                          {"method", "stream.publish"},
                          {"message", "я & a+b #1"},
                          {"attachment", R"({"caption":"я & a+b #1","media":[{"src":"Mars.png","type":"image"}]})"},
                          {"resig", "R+1"},
                          {"sig", signature}}));

    ok.SendNotification("hello", "55", "unused");
    EXPECT_EQ(calls("notifications.sendSimple").at(0).field("text"), "hello");
    ok.ShowNotification("look");
    EXPECT_THAT(page.callsOf("okBridge.showNotification"), ElementsAre(Arguments{"look"}));
}

TEST_F(Adapters, OkShowsNoCancelledPostAndTellsTheOpenDialogsAnswerFromTheNextPosts) {
    IDataAdapter& ok = open(OK);
    const auto answer = [&] {
        page.callBack("okCallback", {"showConfirmation", "ok", "R+1"});
        outside.settle();
    };
    ok.PostToWall("held", "Win.png");
    ok.CancelPosts();
    page.callBack("okConnected");
    outside.settle();
    ok.PostToWall("open", "Win.png");
    ok.PostToWall("waiting", "Win.png");
    // "open" is already on the screen, so only "waiting" leaves the queue. The first answer below
    // still belongs to "open": it publishes nothing but makes room for "next", which the second
    // answer confirms. Were the cancelled dialog forgotten, its answer would be taken for that of
    // "next".
    ok.CancelPosts();
    ok.PostToWall("next", "Win.png");
    answer();
    answer();

    std::vector<std::string> shown;
    for (const Arguments& dialog : page.callsOf("okBridge.showConfirmation")) shown.push_back(dialog.at(1));
    EXPECT_THAT(shown, ElementsAre("open", "next"));
    ASSERT_THAT(calls("stream.publish"), SizeIs(1));
    EXPECT_EQ(calls("stream.publish")[0].field("message"), "next");
}

TEST_F(Adapters, MailruSignsWithItsPrivateKeyAndReadsProfiles) {
    open(MAILRU);
    // Here sex 0 is a man, but a missing sex is not read as 0, so profile 3 is not one. The
    // location may lack its city or be absent, which leaves those texts empty.
    replies["users.getInfo"] = R"([{"uid":"1","first_name":"A","last_name":"B","link":"u","sex":"0","pic_small":"s",
        "pic":"m","pic_big":"b","birthday":"d","location":{"city":{"name":"C"},"country":{"name":"L"}}},
        {"uid":"2","sex":1,"location":{"country":{"name":"L"}}}, {"uid":"3"}])";
    EXPECT_THAT(profiles("1,2,3"), ElementsAre(SocialProfileVO{"1", "A", "B", "u", true, "s", "m", "b", "d", "C", "L"},
                                               SocialProfileVO{.Uid = "2", .Country = "L"}, SocialProfileVO{"3"}));
    // 100app_id=7format=JSONmethod=users.getInfosecure=0session_key=Suids=1,2,30123456789abcdef0123456789abcdef
    const std::string signature = "464753496f3e7f0ecc84678122ea8777";
    EXPECT_EQ(calls("users.getInfo").at(0).field("sig"), signature);

    replies["friends.get"] = R"([{"uid":"4"}])";
    // With ext 1 the friend list brings the profiles along, so no users.getInfo call follows; the
    // next one counted below is the upload.
    EXPECT_THAT(answers(&IDataAdapter::GetFriendProfiles), ElementsAre(Profiles{{"4"}}));
    EXPECT_EQ(calls("friends.get").at(0).field("ext"), "1");

    // The same fields sent with a file give the same signature, so the file is not part of the
    // signed text. It travels under the name img_file.
    RestLibMM client({"http://mm.test/", "7", "S", "100", Config::settings().mailruPrivateKey});
    client.upload({{"method", "users.getInfo"}, {"uids", "1,2,3"}}, "PNG", nullptr);
    EXPECT_EQ(calls("users.getInfo").at(1).field("sig"), signature);
    EXPECT_EQ(outside.http().requests.back().upload.value().field, "img_file");
}

TEST_F(Adapters, MailruPostsThroughItsBridge) {
    IDataAdapter& mailru = open(MAILRU);
    mailru.InviteFriends("unused");
    mailru.PostToWall("a \"b\"", "unused");
    mailru.SendNotification("c", "55", "");
    mailru.SendNotification("d", "55", "P");
    const std::string title = R"("title":")" + Config::settings().mailruPostTitle + '"';
    const std::string guestbook = "mailru.common.guestbook.post";
    EXPECT_THAT(page.callsOf("mailruBridge.start"),
                ElementsAre(Arguments{"game", Config::settings().mailruPrivateKey}));
    // The last argument numbers the posts from 1, while the invitation has none. An empty picture
    // leaves img_url out altogether, and quotes in the text are escaped as JSON.
    EXPECT_THAT(page.callsOf("mailruBridge.call"),
                ElementsAre(Arguments{"mailru.app.friends.invite", "[]", ""},
                            Arguments{"mailru.common.stream.post", "[{" + title + R"(,"text":"a \"b\""}])", "1"},
                            Arguments{guestbook, R"([{"uid":"55",)" + title + R"(,"text":"c"}])", "2"},
                            Arguments{guestbook, R"([{"uid":"55","img_url":"P",)" + title + R"(,"text":"d"}])", "3"}));
}

TEST_F(Adapters, FacebookTellsFriendsWhoPlayFromTheOthersAndUsesThePagesDialogs) {
    IDataAdapter& facebook = open(FACEBOOK);
    // Facebook's requests carry no method name, so their reply is filed under the empty one, and
    // it serves all three calls below.
    replies[""] = R"({"data":[{"id":"1"},{"id":"2","installed":true,"gender":"female"}]})";
    EXPECT_THAT(answers(&IDataAdapter::GetFriends), ElementsAre(Uids{"1", "2"}));
    EXPECT_THAT(answers(&IDataAdapter::GetAppFriends), ElementsAre(Uids{"2"}));
    EXPECT_FALSE(answers(&IDataAdapter::GetAppFriendProfiles).at(0).at(0).isMan);

    replies[""] = R"({"5":{"id":"5","first_name":"A","last_name":"B","link":"http://fb.test/5"}})";
    const std::string graph = Config::settings().facebookGraph;
    const std::string picture = graph + "5/picture?type=";
    // The reply has neither pictures nor a gender. The picture addresses are built from the id,
    // and the missing gender counts as a man.
    const SocialProfileVO profile = profiles("5").at(0);
    EXPECT_EQ(profile, (SocialProfileVO{"5", "A", "B", "http://fb.test/5", true, picture + "square", picture + "normal",
                                        picture + "large"}));

    std::vector<std::string> asked;
    for (const auto& request : outside.http().requests) asked.push_back(request.url.substr(graph.size()));
    // The & in the token T&1 must go out as %26, or it would start a new parameter.
    EXPECT_THAT(asked,
                ElementsAre("me/friends?access_token=T%261", "me/friends?access_token=T%261&fields=installed",
                            "me/friends?access_token=T%261&fields=first_name%2Clast_name%2Clink%2Cgender%2Cinstalled",
                            "?access_token=T%261&ids=5"));

    facebook.InviteFriends("unused");
    facebook.PostToWall("text", "unused");
    facebook.SendNotification("text", "55", "unused");
    profile.GotoUserPage();
    // This is a script and not a web address, so nothing is opened; the one window.open expected
    // below belongs to the profile above.
    SocialProfileVO{.UrlProfile = "javascript:alert(1)"}.GotoUserPage();
    EXPECT_EQ(page.calls,
              (std::vector<support::FakePage::Call>{{"InviteFriends", {}},
                                                    {"PostToWall", {"text"}},
                                                    {"SendRequestTo", {"55", "text"}},
                                                    {"window.open", {"http://fb.test/5", "_blank", "noopener"}}}));
}

TEST(GraphSetting, MustBeHttpsOutsideThisMachineAndStandsInForThePictureAddress) {
    const auto withGraph = [](const char* address) {
        return DeploymentSettings::parse(
            engine::Json::parse(support::defaultSettings())->set("facebookGraph", address).dump());
    };
    // Only facebookGraph is set here, and facebookPictures takes its value, with a closing slash
    // added so that a path can follow.
    EXPECT_EQ(withGraph("https://graph.test").facebookPictures, "https://graph.test/");
    EXPECT_THROW(withGraph("http://graph.test/"), std::runtime_error);
}

}  // namespace
}  // namespace game
