/*
 * Parses the command line and runs the one subcommand it names. Each subcommand's work sits in a
 * callback that CLI11 calls while parsing, after it has filled the variables bound to the options.
 * A standard exception from that work ends in main() as a message and a failing status, and the
 * font libraries are released either way.
 */
#include "help/HelpJob.h"
#include "layout/LayoutJobs.h"
#include "packer/Encode.h"
#include "packer/Packer.h"
#include "props/Props.h"
#include "props/SkinPreview.h"
#include "tool/Preview.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <CLI/CLI.hpp>

#include <iostream>

namespace {

void build(const art::Path& root, const art::Path& content, const art::Path& cache) {
    // One list goes through all three calls, so that the packer gets every job in a single build.
    std::vector<art::Job> jobs;
    art::addHelpJob(jobs, root);
    art::addPropJobs(jobs, root);
    art::addLayoutJobs(jobs, root);
    art::Packer(root, content, cache).build(jobs);
}

/// Frees what the text libraries keep for the life of the process, which a leak check would report.
void releaseFonts() {
    // From user to used: Pango's font map holds cairo and Fontconfig objects, and cairo's static
    // data may hold Fontconfig's, so Fontconfig goes last.
    pango_cairo_font_map_set_default(nullptr);
    cairo_debug_reset_static_data();
    FcFini();
}

// Bad usage and --help return CLI11's own exit code; a failure in a subcommand's work leaves as an
// exception.
int run(int argc, char** argv) {
    CLI::App app("Draws and packs Brindel's pictures, layouts and sounds.");
    app.require_subcommand(1);
    std::string root;
    app.add_option("--root", root, "The art folder")->default_val("art")->check(CLI::ExistingDirectory);

    std::string content;
    std::string cache;
    CLI::App* buildCommand = app.add_subcommand("build", "Bring the content tree up to date");
    buildCommand->add_option("content", content, "The content tree")->required();
    buildCommand->add_option("cache", cache, "Where finished work is kept")->required();
    // Captures by reference, since the strings are still empty here and are filled only within
    // CLI11_PARSE below.
    buildCommand->callback([&] { build(root, content, cache); });

    // Shared by preview and skin, which cannot both run.
    std::string name;
    std::string file;
    art::PreviewOptions options;
    CLI::App* preview = app.add_subcommand("preview", "Draw a template or one of its sources as a PNG");
    preview->add_option("name", name, "Such as Room_Screen or Popup/Create_Table")->required();
    preview->add_option("file", file, "The PNG to write")->required();
    preview->add_option("--height", options.height, "Of the design area: 640 or 800");
    preview->add_option("--zoom", options.zoom, "Pixels to a design unit");
    preview->add_option("--background", options.background, "A WebP picture to draw behind");
    preview->add_flag("--holders", options.outlineHolders, "Outline the holders");
    preview->add_flag("--other", options.otherState, "Show the nodes marked preview=no in place of preview=first");
    preview->callback([&] { art::writeFile(file, art::encodePng(art::drawPreview(root, name, options))); });

    CLI::App* skin = app.add_subcommand("skin", "Draw a board skin with a game on it as a PNG");
    skin->add_option("name", name, "Such as Default or Ottoman")->required();
    skin->add_option("file", file, "The PNG to write")->required();
    skin->callback([&] { art::writeFile(file, art::encodePng(art::props::drawSkinPreview(root, name))); });

    CLI11_PARSE(app, argc, argv);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Stays 1 if run() throws.
    int status = 1;
    try {
        status = run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "brindel-art: " << error.what() << '\n';
    }
    // After run() has ended, so that its own drawing objects are gone.
    releaseFonts();
    return status;
}
