# Part of Site.cmake: writes into HOST what nginx and Apache need to serve the site laid out in SITE at the path PREFIX
# ("/" unless given; "/games/brindel/", say), and the content tree in CONTENT_ROOT (CONTENT unless given) at the root
# of its own host. It uses `files`, the site's files that have an address with "?v=", and `address_of_NAME`.
#
#   nginx/http.conf     for nginx's http block: the versions, and the rules that choose each answer's caching
#   nginx/site.conf     for the server block of the page's host: the site's location
#   nginx/content.conf  for the server block of the content host
#   apache/site.conf    for the VirtualHost of the page's host, with apache/versions.txt
#   apache/content.conf for the VirtualHost of the content host
#
# The names that these files give nginx's variables and Apache's map follow HOST's path, so that two builds published
# in two folders can be served side by side by one server. The folders' paths go into the settings as they are, so
# they may not hold what the servers' syntax would read otherwise.

if(NOT DEFINED PREFIX)
    set(PREFIX /)
endif()
if(NOT PREFIX MATCHES "^/([A-Za-z0-9_.-]+/)*$" OR PREFIX MATCHES "/[.][.]?/")
    message(FATAL_ERROR "The site's path \"${PREFIX}\" is not a path of plain names that begins and ends with \"/\".")
endif()
if(NOT DEFINED CONTENT_ROOT)
    set(CONTENT_ROOT "${CONTENT}")
endif()
foreach(folder IN ITEMS "${SITE}" "${HOST}" "${CONTENT_ROOT}")
    if(folder MATCHES "[\"'\\\\$%;{}#\n\r\t]")
        message(FATAL_ERROR "The folder \"${folder}\" has a character in its path that a web server's settings would "
            "take for syntax: one of \" ' \\ $ % ; { } # or a tab or line break.")
    endif()
endforeach()
cmake_path(ABSOLUTE_PATH SITE NORMALIZE OUTPUT_VARIABLE site)
cmake_path(ABSOLUTE_PATH HOST NORMALIZE OUTPUT_VARIABLE host)
cmake_path(ABSOLUTE_PATH CONTENT_ROOT NORMALIZE OUTPUT_VARIABLE content)
string(REGEX REPLACE "/$" "" site "${site}")
string(REGEX REPLACE "/$" "" content "${content}")
string(SHA256 tag "${host}")
string(SUBSTRING "${tag}" 0 8 tag)
set(KEEP "public, max-age=31536000, immutable")

set(nginx_entries "")
set(apache_entries "")
set(longest 0)
foreach(name IN LISTS files)
    string(REGEX REPLACE "^[^?]*[?]v=" "" version "${address_of_${name}}")
    string(APPEND nginx_entries "    \"${PREFIX}${name}\" ${version};\n")
    string(APPEND apache_entries "${PREFIX}${name} ${version}\n")
    string(LENGTH "${PREFIX}${name}" length)
    if(length GREATER longest)
        set(longest ${length})
    endif()
endforeach()
# nginx finds a map's keys in a table whose buckets must hold the longest key, and which grows only so far. A key
# takes a pointer, its length and its bytes, rounded up to a pointer; a bucket ends with a pointer.
list(LENGTH files count)
math(EXPR needed "8 + (${longest} + 2 + 7) / 8 * 8 + 8")
set(bucket 64)
while(bucket LESS needed)
    math(EXPR bucket "${bucket} * 2")
endwhile()
math(EXPR wanted "${count} * 4")
set(table 2048)
while(table LESS wanted)
    math(EXPR table "${table} * 2")
endwhile()

file(REMOVE "${HOST}/site-versions.conf")
write_if_changed("${HOST}/nginx/http.conf" "\
# Made by the site's build, for nginx's http block: the version of each file of the site at ${PREFIX} that has an
# address with \"?v=\" (the first 16 hex digits of the SHA-256 of its bytes), and the caching that follows from it.
# nginx takes these two settings once for the whole server, in its own http block: this map needs
#     map_hash_bucket_size ${bucket};   (or more)
#     map_hash_max_size ${table};       (or more; nginx's default is 2048)
map $uri $brindel_${tag}_version {
    default \"\";
${nginx_entries}}

# A file of the site is kept for good only at the address that the build gave it.
map \"$brindel_${tag}_version:$arg_v\" $brindel_${tag}_site_cache {
    default \"no-cache\";
    \"~^([0-9a-f]{16}):\\1$\" \"${KEEP}\";
}

# What the client asks for from the content host with a version is kept for good.
map $arg_v $brindel_${tag}_content_cache {
    \"\" \"no-cache\";
    default \"${KEEP}\";
}
")
write_if_changed("${HOST}/nginx/site.conf" "\
# Made by the site's build, for the server block of the page's host, with http.conf in the http block: the site at
# ${PREFIX}. The page, its scripts and settings, the program, the fonts and the bundle, with their compressed copies
# (brotli_static is libnginx-mod-http-brotli-static's).
location ${PREFIX} {
    alias \"${site}/\";
    charset utf-8;
    add_header Cache-Control $brindel_${tag}_site_cache;
    brotli_static on;
    gzip_static on;
    gzip_vary on;
    # settings.json, which has no compressed copy.
    gzip on;
    gzip_types application/json;
}
")
write_if_changed("${HOST}/nginx/content.conf" "\
# Made by the site's build, for the server block of the content host, with http.conf in the http block: the content
# tree at the host's root. The header that lets the page read it names the page's origin, which the host adds beside
# this file in the same block.
root \"${content}\";
add_header Cache-Control $brindel_${tag}_content_cache;
gzip on;
gzip_vary on;
gzip_types text/xml text/plain;
")

# Apache's rewriting patterns are regular expressions; the path holds only plain names, whose dots need escaping.
string(REPLACE "." "\\." prefix_pattern "${PREFIX}")
write_if_changed("${HOST}/apache/versions.txt" "\
# Made by the site's build: the version of each file of the site at ${PREFIX} that has an address with \"?v=\".
${apache_entries}")
write_if_changed("${HOST}/apache/site.conf" "\
# Made by the site's build, for the VirtualHost of the page's host: the site at ${PREFIX}, with its compressed copies.
# It needs Apache's modules alias, dir, mime, rewrite, headers and deflate.
Alias \"${PREFIX}\" \"${site}/\"
RewriteEngine On
RewriteMap brindel_${tag} \"txt:${host}/apache/versions.txt\"

# A file of the site is kept for good only at the address that the build gave it.
RewriteCond \"%{QUERY_STRING}\" \"(?:^|&)v=([0-9a-f]{16})(?:&|$)\"
RewriteCond \"%1:\${brindel_${tag}:%{REQUEST_URI}|-}\" \"^([0-9a-f]{16}):\\1$\"
RewriteRule \"^\" \"-\" [E=BRINDEL_${tag}_KEEP:1]

# A compressed copy goes out in its file's place to a browser that takes its encoding.
RewriteCond \"%{HTTP:Accept-Encoding}\" \"\\bbr\\b\"
RewriteCond \"${site}/$1.br\" -f
RewriteRule \"^${prefix_pattern}(.+)$\" \"${site}/$1.br\" [L]
RewriteCond \"%{HTTP:Accept-Encoding}\" \"\\bgzip\\b\"
RewriteCond \"${site}/$1.gz\" -f
RewriteRule \"^${prefix_pattern}(.+)$\" \"${site}/$1.gz\" [L]

# settings.json has no compressed copy, and is compressed as it goes out. By default that changes its ETag, so that a
# browser's copy would never be found current.
DeflateAlterETag Remove

<Directory \"${site}\">
    Require all granted
    Options None
    AllowOverride None
    DirectoryIndex index.html
    # Debian's mime.conf takes .br for a language and .gz for a type; here both are encodings.
    RemoveLanguage .br
    RemoveType .br .gz
    AddEncoding br .br
    AddEncoding gzip .gz
    AddCharset utf-8 .html
    AddType application/wasm .wasm
    AddOutputFilterByType DEFLATE application/json
    <FilesMatch \"[.](html|js|css|json|xml|txt|wasm|svg|br|gz)$\">
        Header merge Vary Accept-Encoding
    </FilesMatch>
    Header set Cache-Control \"${KEEP}\" \"expr=-n reqenv('BRINDEL_${tag}_KEEP')\"
    Header set Cache-Control \"no-cache\" \"expr=-z reqenv('BRINDEL_${tag}_KEEP')\"
</Directory>
")
write_if_changed("${HOST}/apache/content.conf" "\
# Made by the site's build, for the VirtualHost of the content host: the content tree at the host's root. It needs
# Apache's modules mime, headers and deflate. The header that lets the page read it names the page's origin, which
# the host adds beside this file in the same VirtualHost.
DocumentRoot \"${content}\"
# The texts are compressed as they go out, which by default changes their ETags.
DeflateAlterETag Remove
<Directory \"${content}\">
    Require all granted
    Options None
    AllowOverride None
    AddOutputFilterByType DEFLATE text/xml application/xml text/plain
    # What the client asks for with a version is kept for good.
    Header set Cache-Control \"${KEEP}\" \"expr=%{QUERY_STRING} =~ /(?:^|&)v=[^&]/\"
    Header set Cache-Control \"no-cache\" \"expr=!(%{QUERY_STRING} =~ /(?:^|&)v=[^&]/)\"
</Directory>
")
