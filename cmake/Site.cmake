# Script behind the target "site": copies what has changed from the SOURCE tree and the packed CONTENT into SITE, removes
# what they no longer hold, then gives every file of the site but the page and its settings an address that changes
# with its content. MADE lists the files that other targets make in SITE. Each file that compresses well gets a Brotli
# and a gzip copy beside it, NAME.br and NAME.gz, for a web server to send in its place.
#
# Such an address is the file's name with "?v=" and the start of its SHA-256. The page names its own files so, and its
# import map carries the address of every other file, for the modules' imports and for the scripts, which look
# addresses up with `import.meta.resolve`. The page itself and settings.json keep their names, and are revalidated.
#
# With LOCAL off, the local run's editions (the sources' web/local) are left out, as a published site leaves them.
#
# With HOST, it also writes there what a web server needs to know of the site, which is not for browsers: the version
# of each file that has such an address, in the settings for nginx and Apache that HostFiles.cmake describes. A host
# sends a file as one to keep for good only when the `v` asked for is that version.

include("${CMAKE_CURRENT_LIST_DIR}/Targets.cmake")

if(NOT EXISTS "${CONTENT}/2x")
    message(FATAL_ERROR "The content is not packed yet: build the target \"content\" of a native preset first.")
endif()
if(NOT DEFINED LOCAL)
    set(LOCAL ON)
endif()
set(leave_out)
if(NOT LOCAL)
    set(leave_out PATTERN local EXCLUDE)
endif()
file(COPY "${SOURCE}/web/" "${SOURCE}/settings.json" DESTINATION "${SITE}"
    PATTERN CMakeLists.txt EXCLUDE PATTERN index.html EXCLUDE PATTERN page.css EXCLUDE ${leave_out})
file(COPY "${SOURCE}/src/platform/web/browser" DESTINATION "${SITE}")
file(COPY "${CONTENT}/app" "${CONTENT}/2x" DESTINATION "${SITE}/bundle")

# A file left from an earlier build would be in the import map, and preloaded at every first visit: the site holds
# what the copies hold and nothing else.
function(files_below folder prefix result)
    brindel_glob_path(pattern "${folder}")
    file(GLOB_RECURSE names RELATIVE "${folder}" "${pattern}/*")
    list(TRANSFORM names PREPEND "${prefix}")
    set(${result} "${names}" PARENT_SCOPE)
endfunction()
files_below("${SOURCE}/web" "" kept)
files_below("${SOURCE}/src/platform/web/browser" browser/ browser)
files_below("${CONTENT}/app" bundle/app/ app)
files_below("${CONTENT}/2x" bundle/2x/ 2x)
list(APPEND kept settings.json ${browser} ${app} ${2x} ${MADE})
list(REMOVE_ITEM kept CMakeLists.txt)
if(NOT LOCAL)
    list(FILTER kept EXCLUDE REGEX "^local/")
endif()
# Texts and the program compress well; pictures, sounds and fonts are compressed already. settings.json is edited
# after the build, and a copy of it would keep the old words.
set(compressible ${kept})
list(FILTER compressible INCLUDE REGEX "\\.(html|js|css|json|xml|txt|wasm|svg)$")
list(REMOVE_ITEM compressible settings.json)
foreach(name IN LISTS compressible)
    list(APPEND kept "${name}.br" "${name}.gz")
endforeach()
files_below("${SITE}" "" left)
list(REMOVE_ITEM left ${kept})
if(left)
    list(TRANSFORM left PREPEND "${SITE}/")
    file(REMOVE ${left})
endif()

# Writes only a changed text, so that an unchanged site keeps its files' times.
function(write_if_changed file text)
    if(EXISTS "${file}")
        file(READ "${file}" old)
        if(old STREQUAL text)
            return()
        endif()
    endif()
    file(WRITE "${file}" "${text}")
endfunction()

function(versioned_address name result)
    file(SHA256 "${SITE}/${name}" hash)
    string(SUBSTRING "${hash}" 0 16 hash)
    set(${result} "${name}?v=${hash}" PARENT_SCOPE)
endfunction()

# A name that needs no escaping in a URL or in JSON is looked up as it is; the rest keep their plain addresses. The
# compressed copies are the same files to a browser.
files_below("${SITE}" "" files)
list(FILTER files INCLUDE REGEX "^[A-Za-z0-9._/-]+$")
list(FILTER files EXCLUDE REGEX "\\.(br|gz)$")
list(REMOVE_ITEM files index.html settings.json page.css)
list(SORT files)

set(map "")
foreach(name IN LISTS files)
    versioned_address("${name}" address)
    set(address_of_${name} "${address}")
    string(APPEND map ",\n        \"./${name}\": \"./${address}\"")
endforeach()

# The stylesheet names pictures and fonts, so its own address follows theirs.
file(READ "${SOURCE}/web/page.css" css)
foreach(name IN LISTS files)
    string(REPLACE "url(${name})" "url(${address_of_${name}})" css "${css}")
endforeach()
write_if_changed("${SITE}/page.css" "${css}")
list(APPEND files page.css)
versioned_address(page.css address_of_page.css)

# The modules of the page's own graph are fetched at once, rather than one level of imports after another; so are the
# fonts that the program waits for before it starts: all but the Arabic one, which comes when a text first needs it.
set(preloads "")
foreach(name IN LISTS files)
    if(name MATCHES "\\.js$" AND NOT name MATCHES "^local/|-worker\\.js$")
        string(APPEND preloads "\n    <link rel=\"modulepreload\" href=\"${address_of_${name}}\">")
    elseif(name MATCHES "^fonts/.*\\.woff2$" AND NOT name MATCHES "arabic")
        string(APPEND preloads
            "\n    <link rel=\"preload\" href=\"${address_of_${name}}\" as=\"font\" type=\"font/woff2\" crossorigin>")
    endif()
endforeach()

file(READ "${SOURCE}/web/index.html" page)
foreach(name IN LISTS files)
    string(REPLACE "=\"${name}\"" "=\"${address_of_${name}}\"" page "${page}")
endforeach()
string(SUBSTRING "${map}" 1 -1 map)
set(placeholder "<script type=\"importmap\">{}</script>")
string(FIND "${page}" "${placeholder}" found)
if(found EQUAL -1)
    message(FATAL_ERROR "web/index.html needs ${placeholder} before its first script, for the build to fill in.")
endif()
string(REPLACE "${placeholder}"
    "<script type=\"importmap\">{\n    \"imports\": {${map}\n    }\n}</script>${preloads}" page "${page}")
write_if_changed("${SITE}/index.html" "${page}")

execute_process(COMMAND /usr/bin/python3 "${CMAKE_CURRENT_LIST_DIR}/precompress.py" "${SITE}" ${compressible}
    COMMAND_ERROR_IS_FATAL ANY)

if(HOST)
    include("${CMAKE_CURRENT_LIST_DIR}/HostFiles.cmake")
endif()
