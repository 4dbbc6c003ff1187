# After each link: the service worker named after what this build's files hold,
# so that a new build replaces the copy browsers keep.
#   cmake -DPAGE=DIR -DTEMPLATE=sw.js.in -P OfflineCopy.cmake
set(all "")
foreach(f index.html three-isles.js three-isles.wasm three-isles.data manifest.webmanifest icon-192.png icon-512.png)
  file(SHA256 "${PAGE}/${f}" h)
  string(APPEND all "${h}")
endforeach()
string(SHA256 TI_PAGE_VERSION "${all}")
string(SUBSTRING "${TI_PAGE_VERSION}" 0 16 TI_PAGE_VERSION)
configure_file("${TEMPLATE}" "${PAGE}/sw.js" @ONLY)
