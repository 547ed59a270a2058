/*
 * Looks an error code up in the error table, with a fixed text to fall back on.
 */
#include "core/request/ErrorText.h"

#include "core/state/Tables.h"

namespace dusk {

std::string errorText(std::optional<ErrorCode> code) {
  const std::string unknown = "未找到错误代码";
  if (!code) return unknown;
  const int id = static_cast<int>(*code);
  const ErrorRow* row =
      tables().getList(&JsonMgr::Error).findIf([id](const ErrorRow& r) { return r.Id == id; });
  // A code without a row, say 57, gives the fallback text followed by 57.
  return row ? row->Text : unknown + std::to_string(id);
}

}  // namespace dusk
