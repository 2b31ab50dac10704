#pragma once

#include <vector>

#include "game/human/Rows.h"
#include "game/ui/View.h"

namespace game {

class RowList;

/// The strip of friends along the lobby's lower edge. On a device only its title shows until that is touched.
class FriendsPanel : public View {
public:
    explicit FriendsPanel(View& part);

    /// Adds the friends that are not shown yet, and tells the root of them.
    void update(const std::vector<FriendRow>& entries);
    /// Hides the menu of actions on a friend.
    void clearMore();
    /// Drops the friends, at logout.
    void destroy();

private:
    void buildMenu();
    void showTiles();
    void moreClicked(int pid, const Button& more);
    void slide();

    std::vector<FriendRow> _tiles;  ///< The invitation first, in the editions that have one.
    RowList* _list = nullptr;
    Button* _left = nullptr;
    Button* _right = nullptr;
    View* _menu = nullptr;
    int _menuPid = -1;

    float _restingY = 0;
    float _raisedY = 0;
    bool _raised = false;
    platform::Handle _slide;
};

}  // namespace game
