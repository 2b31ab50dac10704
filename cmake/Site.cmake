# Script behind the target "site": copies what has changed from the SOURCE tree and the packed CONTENT into SITE.

if(NOT EXISTS "${CONTENT}/2x")
    message(FATAL_ERROR "The content is not packed yet: build the target \"content\" of a native preset first.")
endif()
file(COPY "${SOURCE}/web/" "${SOURCE}/settings.json" DESTINATION "${SITE}" PATTERN CMakeLists.txt EXCLUDE)
file(COPY "${SOURCE}/src/platform/web/browser" DESTINATION "${SITE}")
file(COPY "${CONTENT}/app" "${CONTENT}/2x" DESTINATION "${SITE}/bundle")
