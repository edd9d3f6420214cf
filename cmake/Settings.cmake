# Build settings: versions, the cipher's key and IV, links, advert units and the debug entries.
# They live here together so that a release can change them in one place.
set(TILVARO_GAME_VERSION "1.0.0" CACHE STRING "Version shown to the player")
set(TILVARO_CONTENT_DIR "${CMAKE_SOURCE_DIR}/content" CACHE PATH "Where the game reads its text sources")
set(TILVARO_BAKED_DIR "${CMAKE_BINARY_DIR}/baked" CACHE PATH "Where the bake step writes atlases, clips and music")
