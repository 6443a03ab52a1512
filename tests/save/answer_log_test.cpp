#include "save/answer_log.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace rl {
namespace {

// What a log holds, written out so that two logs can be compared.
std::vector<std::string> read_all(const AnswerLog& log) {
  std::vector<std::string> out;
  AnswerLog::Reader reader(log);
  while (const std::optional<AnswerLog::Answer> a = reader.next()) {
    out.push_back(std::string(a->is_key ? "key" : "line") + (a->given ? " given" : " ended") +
                  (a->cut ? " cut" : "") + ":" + std::string(a->line));
  }
  return out;
}

TEST(AnswerLog, GivesBackEveryAnswerAsItCameAndForgetsOnlyWhatWasPlayedAgain) {
  const std::string long_line(70000, 'x');  // longer than any one-byte or two-byte size
  const std::string with_nul("a\0b", 3);
  AnswerLog log;
  log.add_line(std::string("ignored"), false);  // not kept before it is switched on
  log.add_key(true);
  EXPECT_TRUE(read_all(log).empty());

  log.keep(true);
  log.add_line(std::string("1"), false);
  log.add_line(std::string(), false);  // a RETURN
  log.add_key(true);
  log.add_line(std::string("Jääkiekko"), true);
  log.add_line(with_nul, false);
  log.add_line(long_line, false);
  log.add_key(false);
  log.add_line(std::nullopt, false);
  log.add_reading(1.5);
  log.add_reading(2.5);
  const std::vector<std::string> all = {
      "line given:1",
      "line given:",
      "key given:",
      "line given cut:Jääkiekko",
      "line given:" + with_nul,
      "line given:" + long_line,
      "key ended:",
      "line ended:",
  };
  EXPECT_EQ(read_all(log), all);

  // Played again up to the third answer: the log goes on from the fourth.
  AnswerLog::Reader reader(log);
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(reader.next());
  }
  log.drop_first(reader.position(), 1);
  EXPECT_EQ(read_all(log), std::vector<std::string>(all.begin() + 3, all.end()));
  EXPECT_EQ(log.readings(), std::vector<double>{2.5});

  // Cleared at a copy, it fills again from nothing.
  log.clear();
  EXPECT_TRUE(read_all(log).empty());
  EXPECT_TRUE(log.readings().empty());
  log.add_line(std::string("2"), false);
  EXPECT_EQ(read_all(log), std::vector<std::string>{"line given:2"});
}

}  // namespace
}  // namespace rl
