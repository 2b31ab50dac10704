#pragma once

#include <algorithm>

#include "engine/Json.h"
#include "game/log/EventLog.h"
#include "support/ClientTest.h"

/// The whole client, with a view of the remote event log.
class ShellTest : public support::ClientTest {
protected:
    /// The value of the first property of each event of that name so far.
    std::vector<std::string> events(std::string_view name) {
        game::EventLog::getInstance().flush();
        std::vector<std::string> values;
        for (const platform::HttpRequest& post : platform().http().requestsTo("/events")) {
            const engine::Json batch = engine::Json::parse(post.form.back().second).value();
            for (const engine::Json& event : batch.items()) {
                if (event["name"].asText() == name) values.push_back(event["properties"].items().at(0).asText());
            }
        }
        return values;
    }

    /// Everything sent to the remote event log so far, as one text.
    std::string eventLogText() {
        game::EventLog::getInstance().flush();
        std::string sent;
        for (const platform::HttpRequest& post : platform().http().requestsTo("/events")) {
            for (const auto& [name, value] : post.form) sent += name + "=" + value + "\n";
        }
        return sent;
    }

    void editMyAccount(const std::function<void(standin::Account&)>& change) {
        control().editAccount(world().pid(), change);
        platform().settle();
    }

    /// Opens the header's menu and taps one of its buttons.
    void chooseInSettings(std::string_view button) {
        tap("Settings_Button");
        tap(button);
    }
};
