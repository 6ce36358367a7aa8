# Embeds assets/pictures/<id>.gif into the library kelmar_resources.
add_executable(kelmar_embed ${CMAKE_SOURCE_DIR}/cmake/embed.cpp)
file(GLOB KELMAR_PICTURES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/pictures/*.gif)
set(_res_cpp ${CMAKE_BINARY_DIR}/generated/resources_gif.cpp)
add_custom_command(
  OUTPUT ${_res_cpp}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND kelmar_embed ${_res_cpp} GIF ${KELMAR_PICTURES}
  DEPENDS kelmar_embed ${KELMAR_PICTURES}
  COMMENT "Embedding pictures")
add_library(kelmar_resources STATIC ${_res_cpp})
target_include_directories(kelmar_resources PUBLIC ${CMAKE_SOURCE_DIR}/src)
