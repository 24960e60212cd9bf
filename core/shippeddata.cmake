# zv_shipped_data_source(<data folder> <output .cpp>): writes the names of the files shipped
# in the data folder into a source file, so that a message about a file that is gone can
# name it as it is shipped (its letter case, an .svg that stands for an .wmf). The file is
# rewritten only when the list changes.
function(zv_shipped_data_source data out)
  file(GLOB_RECURSE _files RELATIVE ${data} CONFIGURE_DEPENDS ${data}/*)
  list(SORT _files)
  set(_body "")
  foreach(f IN LISTS _files)
    string(APPEND _body "    \"${f}\",\n")
  endforeach()
  file(CONFIGURE OUTPUT ${out} CONTENT
"// Written by core/shippeddata.cmake from the data folder.
#include <span>
namespace zv {
namespace {
const char* const kShippedDataNames[] = {
${_body}    nullptr};
} // namespace
std::span<const char* const> shippedDataFiles() { return {kShippedDataNames, sizeof kShippedDataNames / sizeof *kShippedDataNames - 1}; }
} // namespace zv
" @ONLY)
endfunction()
