# What a release says about its maker. Set them with -D; they reach the code through CONST::_text.

set(BELLWICK_COPYRIGHT "© Bellwick" CACHE STRING "The rights line of the information page")
set(BELLWICK_SITE_LABEL "bellwick.example.org" CACHE STRING "The site's address as it is shown")
set(BELLWICK_SITE_URL "https://bellwick.example.org/" CACHE STRING "The site's address as a link")
set(BELLWICK_REVIEW_URL "https://store.example.org/bellwick/reviews" CACHE STRING "Where the app is rated")
set(BELLWICK_AD_UNIT_PHONE "bellwick-banner-phone" CACHE STRING "The banner's ad unit on phones")
set(BELLWICK_AD_UNIT_TABLET "bellwick-banner-tablet" CACHE STRING "The banner's ad unit on tablets")

# Only one source sees the header, so a changed setting rebuilds only that.
configure_file(CONST/BuildSettings.h.in generated/BuildSettings.h @ONLY)
set_source_files_properties(CONST/Const.cpp PROPERTIES INCLUDE_DIRECTORIES ${CMAKE_CURRENT_BINARY_DIR}/generated)
