# Build settings: versions, the cipher's key and IV, links, advert units and the debug entries.
# They live here together so that a release can change them in one place.
set(TILVARO_GAME_VERSION "1.0.0" CACHE STRING "Version shown to the player")
set(TILVARO_CONTENT_DIR "${CMAKE_SOURCE_DIR}/content" CACHE PATH "Where the game reads its text sources")
set(TILVARO_BAKED_DIR "${CMAKE_BINARY_DIR}/baked" CACHE PATH "Where the bake step writes atlases, clips and music")

# The save and the configuration cache are encrypted with these; change them and every existing
# file becomes unreadable. Their ASCII bytes are the key (32) and the IV (16) as they stand.
set(TILVARO_CIPHER_KEY "3C9D1B7E5F2A4068CE13B7D95A2F6E04" CACHE STRING "Cipher key of the stored files: 32 ASCII characters")
set(TILVARO_CIPHER_IV "9081726354453627" CACHE STRING "Cipher IV of the stored files: 16 ASCII characters")
string(LENGTH "${TILVARO_CIPHER_KEY}" _keyLength)
string(LENGTH "${TILVARO_CIPHER_IV}" _ivLength)
if(NOT _keyLength EQUAL 32 OR NOT _ivLength EQUAL 16)
    message(FATAL_ERROR "TILVARO_CIPHER_KEY needs 32 characters and TILVARO_CIPHER_IV 16")
endif()

# Pages the game opens in the browser: a web address, or the path of a page shipped with the game
# under the content folder (the defaults, in content/pages/).
set(TILVARO_LINK_FAN_PAGE "https://tilvaro.example.org/community" CACHE STRING "The players' community page")
set(TILVARO_LINK_PRIVACY "pages/privacy.html" CACHE STRING "The privacy policy")
set(TILVARO_LINK_TOS "pages/terms.html" CACHE STRING "The terms of service")
set(TILVARO_LINK_STORE "pages/store.html" CACHE STRING "The game's store page")

# Advert units of the game's own advertising client: the units in use, the test units the stored
# preference "TesAds" selects, and the hashed test device of the consent request's debug settings.
set(TILVARO_ADS_REWARDED_UNIT "tilvaro-house/rewarded" CACHE STRING "Rewarded advert unit")
set(TILVARO_ADS_INTERSTITIAL_UNIT "tilvaro-house/interstitial" CACHE STRING "Interstitial advert unit")
set(TILVARO_ADS_BANNER_UNIT "tilvaro-house/banner" CACHE STRING "Banner advert unit")
set(TILVARO_ADS_TEST_REWARDED_UNIT "tilvaro-house-test/rewarded" CACHE STRING "Test rewarded advert unit")
set(TILVARO_ADS_TEST_INTERSTITIAL_UNIT "tilvaro-house-test/interstitial" CACHE STRING "Test interstitial advert unit")
set(TILVARO_ADS_TEST_BANNER_UNIT "tilvaro-house-test/banner" CACHE STRING "Test banner advert unit")
set(TILVARO_ADS_CONSENT_TEST_DEVICE "5D1C0E4A9B7F3826" CACHE STRING "Hashed test device of the consent debug settings")

# The game reads the settings above from one generated header.
configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in ${CMAKE_BINARY_DIR}/generated/BuildSettings.h @ONLY)
