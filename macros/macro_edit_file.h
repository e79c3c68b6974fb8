// MacroEdit.PMR, the text form of one panel macro register: the line list the off-line editor
// edits, the table of event types with their parameters, the value lists, the reader and the
// writer.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

constexpr int32_t MACRO_EDIT_KIND_SIZE = 10;
constexpr int32_t MACRO_EDIT_VALUE_SIZE = 129;    // 128 characters
constexpr int32_t MACRO_EDIT_PARAMS = 12;
constexpr int32_t MACRO_EDIT_LABEL_SIZE = 16;
constexpr int32_t MACRO_EDIT_COMMENT_CHARS = 16;
constexpr int32_t MACRO_EDIT_MAX_LINES = 1024;
constexpr int32_t MACRO_EDIT_MAX_EVENTS = 99;
constexpr int32_t MACRO_EDIT_LINE_CHARS = 1023;   // a longer line is skipped
constexpr int32_t MACRO_EDIT_HEADER_SIZE = 1024;  // 1023 characters
constexpr const char MACRO_EDIT_DEFAULT_HEADER[] = "PNL 0001PNL_0001.PMRMACROREG";

// One macro line. A comment line ("#") keeps its text in params[0].
struct MacroEditLine {
  char kind[MACRO_EDIT_KIND_SIZE];
  char type[MACRO_EDIT_VALUE_SIZE];
  char params[MACRO_EDIT_PARAMS][MACRO_EDIT_VALUE_SIZE];
  char row_label[MACRO_EDIT_LABEL_SIZE];
};

// The list in file order, the header text as read and the line-end style of the file.
enum MacroEditLineEnd : int32_t { MACRO_EDIT_END_UNKNOWN = 0, MACRO_EDIT_END_LF, MACRO_EDIT_END_CR, MACRO_EDIT_END_CRLF };
struct MacroEditFile {
  std::vector<MacroEditLine> lines;
  char header[MACRO_EDIT_HEADER_SIZE];
  int32_t line_end;
};
extern MacroEditFile MacroEdit;

// ---- Event types ----------------------------------------------------------------------------------

struct MacroEventParam {
  const char* label;   // the editor's field key
  const char* symbol;  // the name in the file
};
constexpr int32_t MACRO_EVENT_TYPES = 42;
struct MacroEventTypeRow {
  const char* name;
  int32_t count;
  MacroEventParam params[MACRO_EDIT_PARAMS];
  bool continuable;  // a Continue line may follow it (and take it)
};
extern const MacroEventTypeRow MacroEventType[MACRO_EVENT_TYPES];
// The row of a type name, null for an unknown one.
const MacroEventTypeRow* MacroEdit_FindType(const char* name);

// The value list of parameter k of a type (row 0 the symbol as the list's heading), as the
// switcher's MP2 feature and model type choose it now.
std::vector<std::string> MacroParamValues(const MacroEventTypeRow& type, int32_t k);

// ---- Reader and writer ------------------------------------------------------------------------------

// Reads the open file into MacroEdit: the number of lines, or -1 (empty file, no valid header, a
// last line of 1024 characters or more without its line end, no memory).
int32_t MacroEdit_ReadFile(std::FILE* file);
// Writes MacroEdit to MACRO_EDIT_FILE; the header names store_register (1-based) as
// "PNL 0001PNL_%04d.PMRMCRO%d" when it differs from loaded_register, else it is the header read.
// 0, or -1 (empty list, no file yet, cannot write, an unknown type).
int32_t MacroEdit_WriteFile(int32_t loaded_register, int32_t store_register);
// The list empty, the header the built-in one, the line end unknown.
void MacroEdit_Clear();
