#pragma once

#include <vector>

#include "net/TypedMap.h"
#include "standin/Account.h"

namespace standin {

using net::TypedMap;

/// A plug-in message that so far holds only its action.
TypedMap message(std::string_view action);

/// What anybody may know of a player. It has the keys of every kind of row, and each reader takes its own.
TypedMap playerRow(const Account& account);
/// The same with the inventory, for the opponent at a table.
TypedMap opponentRecord(const Account& account);
/// All of it, for the account's owner.
TypedMap ownRecord(const Account& account);

}  // namespace standin
