# Script behind `./play --publish DIR`: lays out in DIR, a new folder, what a host publishes of a build of the site, as
# docs/hosting-page.md describes:
#
#   site/      the site, for the page's host, without the local run's editions
#   content/   the content tree that the client reads from the content host: x/ and 2x/
#   nginx/     settings for nginx, and apache/ for Apache, which name the two folders above
#
# BUILT is the built site, whose files made by other targets (MADE) are taken as they are; SOURCE and CONTENT are as
# Site.cmake takes them, and PREFIX is the path at which the page's host serves the site ("/" unless given).
#
# Each build goes to a folder of its own, so that a server switches from one to the next in one reload of its
# settings, and never serves one build's file under another's version.

if(NOT DIR)
    message(FATAL_ERROR "Give the folder to publish in: -DDIR=FOLDER.")
endif()
# A script's current source folder is the folder it was run from.
cmake_path(ABSOLUTE_PATH DIR BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" NORMALIZE)
string(REGEX REPLACE "(.)/$" "\\1" DIR "${DIR}")
include("${CMAKE_CURRENT_LIST_DIR}/Targets.cmake")
if(EXISTS "${DIR}")
    brindel_glob_path(pattern "${DIR}")
    file(GLOB held LIST_DIRECTORIES true "${pattern}/*")
    if(held)
        message(FATAL_ERROR "${DIR} is not empty. Publish each build in a folder of its own, and switch the server to "
            "it in one reload: a build laid over another would serve new files under the old versions.")
    endif()
endif()

# The servers' settings name the folder by its real path, which a link to the live build doesn't change.
file(MAKE_DIRECTORY "${DIR}")
file(REAL_PATH "${DIR}" DIR)
foreach(folder IN ITEMS x 2x)
    file(COPY "${CONTENT}/${folder}" DESTINATION "${DIR}/content")
endforeach()
# The built site's files keep their times, so that their compressed copies are taken along rather than made again.
file(COPY "${BUILT}/" DESTINATION "${DIR}/site" PATTERN local EXCLUDE)
set(SITE "${DIR}/site")
set(HOST "${DIR}")
set(CONTENT_ROOT "${DIR}/content")
set(LOCAL OFF)
include("${CMAKE_CURRENT_LIST_DIR}/Site.cmake")
