#pragma once

#include "packer/Job.h"

/// One function for each folder of props/. It is defined in that folder, so that a job's sources are whole folders.
namespace art::props {

/// The skins, their market pictures, and the glow, hint and ghost.
void addBoardJobs(std::vector<Job>& jobs, const Path& root);
void addDiceJob(std::vector<Job>& jobs);
/// The backgrounds and their market pictures.
void addSceneJobs(std::vector<Job>& jobs, const Path& root);
/// The splash, and the pictures for promotions and wall posts.
void addSplashJobs(std::vector<Job>& jobs, const Path& root);
/// Gifts and gold packs.
void addMarketJobs(std::vector<Job>& jobs, const Path& root);
/// Avatars, and portraits for the stand-in's players.
void addFigureJobs(std::vector<Job>& jobs, const Path& root);
void addSoundJob(std::vector<Job>& jobs);

/// The size of the market's pictures of skins and backgrounds.
inline constexpr double MARKET_WIDTH = 220;
inline constexpr double MARKET_HEIGHT = 130;

}  // namespace art::props
