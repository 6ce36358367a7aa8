# Embeds our pictures into the library kelmar_resources: assets/pictures/<id>.gif
# as resource type "GIF" (the ids the game loads) and assets/form/<id>-<name>.gif
# as type "FORM" (the pictures the windows hold in their own design, ids in
# src/platform/form_pictures.h). tools/assets/make_assets.py draws them.
add_executable(kelmar_embed ${CMAKE_SOURCE_DIR}/cmake/embed.cpp)
file(GLOB KELMAR_PICTURES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/pictures/*.gif)
file(GLOB KELMAR_FORM_PICTURES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/form/*.gif)
set(_res_cpp ${CMAKE_BINARY_DIR}/generated/resources_gif.cpp)
add_custom_command(
  OUTPUT ${_res_cpp}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND kelmar_embed ${_res_cpp} --type GIF ${KELMAR_PICTURES} --type FORM ${KELMAR_FORM_PICTURES}
  DEPENDS kelmar_embed ${KELMAR_PICTURES} ${KELMAR_FORM_PICTURES}
  COMMENT "Embedding pictures")
add_library(kelmar_resources STATIC ${_res_cpp})
target_include_directories(kelmar_resources PUBLIC ${CMAKE_SOURCE_DIR}/src)
