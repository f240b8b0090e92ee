# Writes the page's service worker into a folder of the page's files (the build's, or a copy of
# it): the worker names every file the page needs offline with its SHA-256, and its version, the
# name of its cache, follows from them, so any change of a file makes a new worker.
#   cmake -DSITE=<folder> -DTEMPLATE=<offline_worker.js.in> -P offline_worker.cmake
set(files index.html offline_page.js ruxo.js ruxo.wasm ruxo.webmanifest icon-192.png icon-512.png)
set(entries "")
set(digests "")
foreach(name IN LISTS files)
    file(SHA256 "${SITE}/${name}" digest)
    string(APPEND entries "  ['${name}', '${digest}'],\n")
    string(APPEND digests "${digest}")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING "${version}" 0 16 VERSION)
string(STRIP "${entries}" FILES)
configure_file("${TEMPLATE}" "${SITE}/offline_worker.js" @ONLY)
