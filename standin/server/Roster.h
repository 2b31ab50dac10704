#pragma once

#include "standin/Account.h"
#include "standin/server/Catalog.h"

namespace standin {

/// The sparring players, one for each portrait of the content tree, still without ids.
std::vector<Account> sparringRoster(const std::string& webAddress, const Catalog& catalog);

/// A sparring player who only makes up the numbers of a large tournament; `serial` keeps them apart.
Account tournamentReserve(const std::string& webAddress, size_t serial);

/// Somebody for a Facebook token that nobody has vouched for; `serial` keeps such people apart.
Identity madeUpFacebookUser(const std::string& webAddress, size_t serial);

}  // namespace standin
