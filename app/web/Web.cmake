# The browser build (see ./web): emcmake cmake with the libraries of
# scripts/deps-from-source.sh on CMAKE_PREFIX_PATH. The page is index.html,
# three-isles.js and .wasm, three-isles.data (the assets and the font), and
# what makes it installable and playable offline: its manifest, icons and
# service worker (sw.js, named after the build's files).
set(TI_ASSET_DIR "/assets")
set(TI_WEB_OUT "${CMAKE_BINARY_DIR}/page" CACHE PATH "Where the page is written")
set(TI_FONT_DIR "/usr/share/fonts/truetype/dejavu")

# SDL2_image's package asks for libpng even when stb_image loads the PNGs.
add_library(PNG::PNG INTERFACE IMPORTED)

# Emscripten's own SDL 1.2 headers are on its default include path: SDL2's
# come first, and no port is ever fetched.
find_package(SDL2 REQUIRED)
get_target_property(TI_SDL2_INCLUDES SDL2::SDL2-static INTERFACE_INCLUDE_DIRECTORIES)
include_directories(BEFORE ${TI_SDL2_INCLUDES})
add_compile_options(-sUSE_SDL=0 -fexceptions -Wno-deprecated-experimental-coroutine)

function(ti_web_page)
  # The static add-ons name their targets *-static; the game links the plain names.
  foreach(lib SDL2_image SDL2_mixer SDL2_ttf)
    if(NOT TARGET ${lib}::${lib})
      add_library(${lib}::${lib} INTERFACE IMPORTED)
      set_target_properties(${lib}::${lib} PROPERTIES INTERFACE_LINK_LIBRARIES ${lib}::${lib}-static)
    endif()
  endforeach()
  add_executable(three-isles app/web/WebMain.cpp)
  target_link_libraries(three-isles PRIVATE ti_app)
  set_target_properties(three-isles PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY "${TI_WEB_OUT}")
  target_link_options(three-isles PRIVATE -sUSE_SDL=0 -fexceptions -sALLOW_MEMORY_GROWTH=1
    -sEXIT_RUNTIME=0 -sEXPORTED_RUNTIME_METHODS=FS
    "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/app/web/store.js"
    # SDL resumes the audio on the first touch, click or key with these.
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/app/web/library-funcs.json"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
    "SHELL:--preload-file ${TI_FONT_DIR}/DejaVuSans.ttf@${TI_FONT_DIR}/DejaVuSans.ttf"
    "SHELL:--preload-file ${TI_FONT_DIR}/DejaVuSans-Bold.ttf@${TI_FONT_DIR}/DejaVuSans-Bold.ttf")
  file(GLOB_RECURSE assets CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
  set_property(TARGET three-isles APPEND PROPERTY LINK_DEPENDS ${assets} ${CMAKE_SOURCE_DIR}/app/web/store.js)
  foreach(f index.html manifest.webmanifest icon-192.png icon-512.png)
    configure_file(app/web/${f} "${TI_WEB_OUT}/${f}" COPYONLY)
  endforeach()
  add_custom_target(three-isles-offline ALL
    COMMAND ${CMAKE_COMMAND} -DPAGE=${TI_WEB_OUT} -DTEMPLATE=${CMAKE_SOURCE_DIR}/app/web/sw.js.in
            -P ${CMAKE_SOURCE_DIR}/app/web/OfflineCopy.cmake)
  add_dependencies(three-isles-offline three-isles)
endfunction()
