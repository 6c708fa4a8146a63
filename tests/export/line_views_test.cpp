/*
 * Checks that splitting a text into views gives the same lines as the copying TextZuZeilen, over
 * mixtures of CR, LF and CR LF, empty lines and empty text.
 */
#include "export/line_views.h"

#include <gtest/gtest.h>

#include "engine/line_list.h"

namespace auswerten {
namespace {

TEST(TextZuZeilenAnsichten, TeiltWieDieZeilenliste) {
  const std::string_view texte[] = {
      "", "a", "a\n", "a\r\nb", "a\rb\r", "\n\n", "a\r\r\nb\n\rc", "\r", "ab\ncd\r\n\r\nef",
  };
  for (std::string_view text : texte) {
    const auto erwartet = TextZuZeilen(text);
    EXPECT_EQ(TextZuZeilenAnsichten(text), std::vector<std::string_view>(erwartet.begin(), erwartet.end()))
        << testing::PrintToString(std::string(text));
  }
}

}  // namespace
}  // namespace auswerten
