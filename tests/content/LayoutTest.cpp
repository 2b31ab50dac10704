#include "layout/Element.h"
#include "platform/ImageHeader.h"
#include "support/Files.h"

#include <gtest/gtest.h>

#include <iterator>
#include <sstream>

namespace art {
namespace {

/// The children that the game looks up under one node. A name with a "/" behind it is a group or holder, and any
/// other an image.
struct Required {
    /// The template, then the groups that lead to the node.
    std::string path;
    std::string names;
};

const std::string SETTINGS =
    "Settings_Button Settings_Background Settings_Language Language_Background Question_Button "
    "Sound_Button Sound_Off_Button Turkish Russian English Arabic Full_Screen_Button Power_Button";
const std::string SEAT =
    "Time_Indicator Send_Gift_Button Present_Icon Speech_Balloon Name_Holder/ Level_Holder/ "
    "Money_Holder/ Time_Holder/ Image_Holder/";
const std::string PRIZE = "Tournament_Gold_Small Tournament_Zuz_Small";
const std::string LIST_ITEM =
    "Buy_Button Golden Small_Gem Small_Gold Small_OK Tick Coming_Soon Inactive_List Amount_Plate Amount_Holder/";
const std::string TAB = "Tab_Active Tab_Inactive Label_Holder/ Icons/";

const Required NODES[] = {
    {"Room_Screen",
     "Quick_Game_Button Close_Button Search_Button Tournament_Icon Room_Background Main Table_Scroll_Up "
     "Table_Scroll_Button Classic Long Tournament Tournament_Short_Button Fangrun_Button Market "
     "Online_People New News_Background_Short Feed_Background"},
    {"Room_Screen Game_Line",
     "Table_Background Table_Bar_Left Table_Bar_Right Table_Money Table_Time Table_Name_Right "
     "Sit_Button First_Image_Holder/ Second_Image_Holder/"},
    {"Room_Screen Header", "Logo Experience_Bar Coin_Plus Buy_Coin Image_Holder/"},
    {"Room_Screen Header Settings", SETTINGS},
    {"Room_Screen Friends_Panel", "Friends_Scroll_Left Friends_Scroll_Right"},
    {"Room_Screen Friends_Panel Friend", "Friend_Background Invite_Button Friends_More Friends_Small Image_Holder/"},

    {"Game_Screen",
     "Dice_Button Undo_Button Quit_Button Market_Button Turn_Info Opponent_Turn My_Bar Opponent_Bar "
     "Chat_Button Chat_Notification Chat_Mobile_Background Chat_Mobile_Send_Button Auto_Dice_Background "
     "Backgammon/"},
    {"Game_Screen Settings", SETTINGS},
    {"Game_Screen Auto_Dice", "Tick Non_Tick"},
    {"Game_Screen My_Profile", SEAT},
    {"Game_Screen Opponent_Profile", SEAT},
    {"Game_Screen Chat", "Chat_Background Send_Button Chat_Scroll_Up Chat_Scroll_Down Tournament_Table"},
    {"Game_Screen Chat Auto_Dice", "Tick Non_Tick"},
    {"Game_Screen Chat Tournament_Money1", PRIZE},
    {"Game_Screen Chat Tournament_Money2", PRIZE},
    {"Game_Screen Chat Tournament_Money3", PRIZE},

    {"Popup Backgammon_Selection", "Close Classic_Backgammon Long_Backgammon"},
    {"Popup Create_Table", "Close Orange_Button"},
    {"Popup Create_Table Money_Scroll", "Up Down"},
    {"Popup Create_Table Time_Scroll", "Up Down"},
    {"Popup Opponent_Waiting", "Orange_Button_Big Time Coin"},
    {"Popup Resign_Popup", "Close Game_Option Double_Option"},
    {"Popup Resign_Response", "Red_Button Yellow_Button"},
    {"Popup Profile_Popup", "Close Profile_Button Add_Friend Profile_Image_Border Image_Holder/"},
    {"Popup Help_Popup", "Close Community Rules Orange_Button Scroll_Left Scroll_Right"},
    {"Popup Notification_Friends", "Accept_Notification Reject_Notification Close_Small Image_Holder/"},
    {"Popup Notification_Shop", "Shop_Notification Close_Small"},
    {"Popup Online_Players", "Close Scroll_Left Scroll_Right"},
    {"Popup Online_Players Line", "Play_Button Image_Holder/"},

    {"Popup2 Daily_Bonus", "Daily_Button Daily_Prize Title/"},
    {"Popup2 Level_Up", "Yellow_Button Level_Coin Level_Zuz Level_Medal"},
    {"Popup2 Finish_Popup", "Green_Button Orange_Button Count_Down Win_Background Lost_Background"},
    {"Popup2 Market", "Close Scroll_Left Scroll_Right"},
    {"Popup2 Market Orange_List_Item", LIST_ITEM},
    {"Popup2 Market Green_List_Item", LIST_ITEM},
    {"Popup2 Market Backgammon_Background", "Buy_Button Gold_Price_Tag Small_Gem Tick Image_Holder/"},
    {"Popup2 Market Tab_1", TAB},
    {"Popup2 Market Tab_2", TAB},
    {"Popup2 Market Tab_3", TAB},
    {"Popup2 Market Tab_4", TAB},
    {"Popup2 Market Tab_6", TAB},
    {"Popup2 Goto_Tournament", "Orange_Button Image_Holder/"},
    {"Popup2 Tournament", "Close"},
    {"Popup2 Tournament Tournament_Line",
     "Tournament_List_Gold Tournament_List_Gem Tournament_Detail_Button Tournament_Icon/"},
    {"Popup2 Tournament_List", "Close Join_Button Tournament_Coin Tournament_Gem"},
    {"Popup2 Tournament_List List", "Image_Holder/ Name_Holder/ Level_Holder/ Money_Holder/ Win_Holder/"},
    {"Popup2 MyTournament",
     "Close My_Tournament_Background Tournament_First_Screen Tournament_Clock Tournament_Game_List "
     "Tournament_Gold_Leader Tournament_Gem_Leader Tree_Holder_1/ Tree_Holder_2/ Tree_Holder_3/ Tree_Holder_4/ "
     "Tree_Holder_5/ Tree_Holder_6/ Tree_Holder_7/ Tree_Holder_8/ Tree_Holder_9/ Tree_Holder_10/ Tree_Holder_11/ "
     "Tree_Holder_12/ Tree_Holder_13/ Tree_Holder_14/ Tree_Holder_15/"},
    {"Popup2 MyTournament Tournament_Money1", PRIZE},
    {"Popup2 MyTournament Tournament_Money2", PRIZE},
    {"Popup2 MyTournament Tournament_Money3", PRIZE},

    {"Popup3 Tournament_Finish",
     "Orange_Button Tournament_Gold Tournament_Zuz Image_Holder/ Name_Holder/ Money_Holder/ Degree_Holder/ "
     "Image_Holder_1/ Name_Holder_1/ Money_Holder_1/ Degree_Holder_1/ Image_Holder_2/ Name_Holder_2/ "
     "Money_Holder_2/ Degree_Holder_2/ Image_Holder_3/ Name_Holder_3/ Money_Holder_3/ Degree_Holder_3/"},
    {"Popup3 Tournament_Finish Tournament_Money1", PRIZE},
    {"Popup3 Tournament_Finish Tournament_Money2", PRIZE},
    {"Popup3 Tournament_Finish Tournament_Money3", PRIZE},
    {"Popup3 Fangrun_Popup", "Orange_Button Fangrun_Box Fangrun_Tick Fangrun_Popup_Background"},
    {"Popup3 Mobile_Popup", "Close Mobile_AppStore_Button Mobile_GooglePlay_Button"},
    {"Popup3 Challenge_Create_Table",
     "Close Challenge_Selection_Classic Challenge_Selection_Russian Challenge_Tick Challenge_Clock_Left "
     "Challenge_Clock_Right Challenge_Money_Left Challenge_Money_Right Challenge_Create_Game_Button"},
    {"Popup3 Search_Popup",
     "Close Search_Button Arrow_Big_Left Arrow_Big_Right Arrow_Left Arrow_Right Arrow_Orange_L Arrow_Orange_R "
     "Female_Button Male_Button"},
    {"Popup3 Search_Popup Search_Person", "Chalenge_Button Search_Border"},
    {"Popup3 Warning_Popup", "Close Orange_Button"},
};

/// Regions that are used outside the templates.
const Required REGIONS[] = {
    {"Collection", "Profile shimmer Glow Hint FakeChecker Loading Loading_Background Reconnecting Full_Screen_Native"},
    {"Popup", "Warning_Small"},
    {"Room_Screen", "Friends_Challange Friends_More_Background Friends_Send_Gift Invite_Friends"},
};

std::vector<std::string> words(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

const Element* childNamed(const Element& parent, const std::string& name) {
    for (const Element& child : parent.children) {
        if (child.get("name") == name) return &child;
    }
    return nullptr;
}

class Layouts : public testing::TestWithParam<std::string> {
protected:
    Path atlasFile(const std::string& name) const {
        return Path(support::contentFolder()) / GetParam() / "media/layout" / name;
    }
};

INSTANTIATE_TEST_SUITE_P(AtBothScales, Layouts, testing::Values("x", "2x"),
                         [](const auto& scale) { return scale.param; });

TEST_P(Layouts, HoldEveryNodeAndRegionThatTheGameLooksUp) {
    for (const Required& required : NODES) {
        const std::vector<std::string> path = words(required.path);
        const Element atlas = Element::parseFile(atlasFile(path[0] + ".xml"));
        const Element root = Element::parseFile(Path(support::contentFolder()) / "templates" / (path[0] + ".xml"));
        const Element* parent = &root;
        for (std::size_t i = 1; i < path.size(); ++i) {
            parent = childNamed(*parent, path[i]);
            ASSERT_TRUE(parent) << required.path;
        }
        for (const std::string& word : words(required.names)) {
            const std::string name = word.substr(0, word.find('/'));
            const Element* node = childNamed(*parent, name);
            ASSERT_TRUE(node) << required.path << " lacks " << name;
            const bool isImage = node->children.empty() && childNamed(atlas, name);
            EXPECT_EQ(isImage, name == word) << required.path << ' ' << word;
        }
    }
    for (const Required& required : REGIONS) {
        const Element atlas = Element::parseFile(atlasFile(required.path + ".xml"));
        for (const std::string& name : words(required.names)) {
            EXPECT_TRUE(childNamed(atlas, name)) << required.path << " lacks " << name;
        }
    }
}

TEST_P(Layouts, KeepToTheBudgetOfStartUp) {
    std::size_t download = 0;
    std::size_t textures = 0;
    for (const Path file : {"Collection.avif", "Game_Screen.avif", "Room_Screen.avif", "Popup.avif", "Popup2.avif",
                            "Popup3.avif", "Dice.png"}) {
        const std::string bytes = readFile(atlasFile(file));
        const auto size = platform::acceptableImageSize(bytes);
        ASSERT_TRUE(size) << file;
        download += bytes.size() + readFile(atlasFile(file).replace_extension("xml")).size();
        textures += std::size_t{4} * size->width * size->height;
    }
    EXPECT_LE(download, 3'000'000U);
    EXPECT_LE(textures, 128'000'000U);
}

}  // namespace
}  // namespace art
