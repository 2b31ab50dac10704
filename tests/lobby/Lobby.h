#pragma once

#include <string>
#include <vector>

#include "support/ClientTest.h"
#include "support/SampleMessages.h"

/// The client in the lobby, with the lists that it shows scripted.
class Lobby : public support::ClientTest {
protected:
    using Maps = std::vector<net::TypedMap>;

    static net::TypedMap openTable(int id, int stake = 500) {
        return support::sampleDetails().setInteger("id", id).setInteger("money", stake);
    }

    static Maps openTables(int count) {
        Maps made;
        for (int id = 0; id < count; ++id) made.push_back(openTable(id, 1000 + id));
        return made;
    }

    /// Players with the ids from 501 on, each with a picture of their own.
    static Maps players(int count) {
        Maps made;
        for (int pid = 501; pid < 501 + count; ++pid) {
            made.push_back(support::samplePlayer(pid, "P" + std::to_string(pid))
                               .setInteger("userType", game::FB_USER)
                               .setString("image", standin::Options{}.webAddress + "/content/portraits/1.png?" +
                                                       std::to_string(pid)));
        }
        return made;
    }

    /// Enters a zone whose list is `tables`, and stays so.
    void enterZone(std::string_view button, Maps listed) {
        tables = std::move(listed);
        server().claim("gameListRequest", [this](const net::TypedMap& request) {
            const std::vector<int> interval = request.getIntegerArray("pageInterval");
            const int total = static_cast<int>(tables.size());
            sendPage(
                {tables.begin() + std::min(interval.at(0), total), tables.begin() + std::min(interval.at(1), total)},
                interval);
        });
        tap(button);
    }

    void sendPage(const Maps& page, const std::vector<int>& interval) {
        server().send(support::sampleMessage("gameListRequest")
                          .setInteger("totalGameCount", static_cast<int>(tables.size()))
                          .setTypedMapArray("list", page)
                          .setIntegerArray("pageInterval", interval));
    }

    void sendList(std::string_view action, std::string_view key, const Maps& rows) {
        server().send(support::sampleMessage(action).setTypedMapArray(key, rows));
    }

    /// How many texts have been drawn and pictures asked for so far.
    std::pair<int, size_t> work() {
        return {platform().fakeText().drawn, platform().http().requestsTo("portraits").size()};
    }

    Maps tables;
};
