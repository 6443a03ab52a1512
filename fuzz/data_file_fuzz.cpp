// The data-file reader on any bytes: texts and numbers in an order taken from the first
// byte, as the six data files mix them. A file may be refused (DataFileError); anything else
// (a crash, a sanitizer report, a text that breaks the reader's promises) is a finding.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  if (size == 0) {
    return 0;
  }
  const unsigned pattern = data[0];
  const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  try {
    rl::FieldReader reader("fuzz.lst", bytes);
    for (unsigned i = 0; i < 4096 && !reader.at_end(); ++i) {
      if ((pattern >> (i % 8)) & 1u) {
        const std::string text = reader.next_text();
        if (!rl::is_valid_utf8(text) || rl::text_width(text) > rl::FieldReader::kMaxField) {
          std::abort();
        }
      } else {
        (void)reader.next_number();
      }
    }
  } catch (const rl::DataFileError& e) {
    // The report must stay short whatever the file holds.
    if (std::string(e.what()).size() > 200) {
      std::abort();
    }
  }
  return 0;
}
