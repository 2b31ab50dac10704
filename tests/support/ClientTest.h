#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/app/Game.h"
#include "game/popup/PopupManager.h"
#include "support/Driver.h"

namespace support {

/// The fixture of tests that play the whole client. A test also fails on any fault that it has not taken.
///
///     TEST_F(Lobby, ATableTooDearLeadsToTheGoldMarket) {
///         logIn({.money = 400});
///         ...
///         tap("Sit_Button");
///         EXPECT_EQ(warning(), text("notEnoughGold"));
///     }
class ClientTest : public testing::Test, public Driver {
protected:
    void TearDown() override { EXPECT_THAT(takeFaults(), testing::IsEmpty()); }
};

}  // namespace support
