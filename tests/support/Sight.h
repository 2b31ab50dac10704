#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Node.h"

/// What a player can see and reach of the running client.
namespace support::sight {

/// The visible nodes below `scope`, in the tree's order.
std::vector<engine::Node*> shownBelow(const engine::Node& scope);
/// Every visible node: the overlay's first, then each dialog's from the topmost down, then the rest.
std::vector<engine::Node*> shownNodes();
/// The visible nodes that a path names. "Market/Close" is any "Close" somewhere inside a "Market".
std::vector<engine::Node*> named(std::string_view path);
/// The texts that the nodes show, empty ones left out.
std::vector<std::string> textsOf(const std::vector<engine::Node*>& nodes);

/// A point of the window at which a touch reaches the node or something inside it.
std::optional<engine::Point> reach(const engine::Node& node);
/// Whether a touch reaches any visible part below `scope`.
bool reachesInto(const engine::Node& scope);
/// The names from the root down to the node.
std::string pathOf(const engine::Node& node);

/// One line for each picture that is empty, each text that is cut off or shrunk below 70 %, and each button
/// outside the window.
std::vector<std::string> flaws();

}  // namespace support::sight
