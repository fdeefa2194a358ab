# One place for the language standard, warnings and Qt defines shared by every target.
add_library(zenfo_common INTERFACE)
target_compile_features(zenfo_common INTERFACE cxx_std_20)
target_compile_options(zenfo_common INTERFACE -Wall -Wextra -Wshadow -Woverloaded-virtual -Wnon-virtual-dtor)
target_compile_definitions(zenfo_common INTERFACE
  QT_NO_URL_CAST_FROM_STRING
  QT_NO_FOREACH)
