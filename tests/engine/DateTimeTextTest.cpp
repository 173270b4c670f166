// The en-US general and the sortable date-time texts: what is written, what reads back, what is refused.
#include "engine/DateTimeText.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <locale>
#include <string>

namespace {

using std::chrono::microseconds;

// Checks two text forms of a local date and time, both when writing and when reading. One table
// pairs times with both texts and is used in each direction; further lists hold looser forms that
// must be read and malformed ones that must give an empty result. The last tests repeat a few of
// these checks under a German or French locale. Locales belong to the whole process, so those
// tests save the current one first and put it back afterwards.
struct Written {
  LocalTime time;
  const char* general;
  const char* sortable;
};

// In the general form hours 0 and 12 both appear as 12, told apart by AM and PM, and 13 becomes 1
// PM. Month, day and hour are not padded there, but years are padded to four digits in both forms.
const Written writtenTexts[] = {
    {MakeLocalTime(2026, 3, 14, 21, 5, 7), "3/14/2026 9:05:07 PM", "2026-03-14 21:05:07"},
    {MakeLocalTime(2027, 1, 1), "1/1/2027 12:00:00 AM", "2027-01-01 00:00:00"},
    {MakeLocalTime(2026, 6, 30, 12), "6/30/2026 12:00:00 PM", "2026-06-30 12:00:00"},
    {MakeLocalTime(2026, 6, 30, 0, 30, 1), "6/30/2026 12:30:01 AM", "2026-06-30 00:30:01"},
    {MakeLocalTime(2026, 6, 30, 11, 59, 59), "6/30/2026 11:59:59 AM", "2026-06-30 11:59:59"},
    {MakeLocalTime(2026, 6, 30, 12, 59, 59), "6/30/2026 12:59:59 PM", "2026-06-30 12:59:59"},
    {MakeLocalTime(2026, 12, 23, 23, 59, 59) + microseconds{999999}, "12/23/2026 11:59:59 PM",
     "2026-12-23 23:59:59"},
    {MakeLocalTime(2024, 2, 29, 13, 0, 0), "2/29/2024 1:00:00 PM", "2024-02-29 13:00:00"},
    // Before 1970 the fraction is dropped downwards too, not toward 1970.
    {MakeLocalTime(1969, 12, 31, 23, 59, 59) + microseconds{500000}, "12/31/1969 11:59:59 PM",
     "1969-12-31 23:59:59"},
    {MakeLocalTime(1, 1, 1) + microseconds{750000}, "1/1/0001 12:00:00 AM", "0001-01-01 00:00:00"},
    {MakeLocalTime(987, 7, 4, 8, 9, 10), "7/4/0987 8:09:10 AM", "0987-07-04 08:09:10"},
    {MakeLocalTime(9999, 12, 31, 23, 59, 59), "12/31/9999 11:59:59 PM", "9999-12-31 23:59:59"},
};

TEST(DateTimeTextTest, WritesBothPatternsToWholeSeconds) {
  for (const auto& [time, general, sortable] : writtenTexts) {
    EXPECT_EQ(DateTimeText::FormatGeneral(time), general);
    EXPECT_EQ(DateTimeText::FormatSortable(time), sortable);
  }
}

TEST(DateTimeTextTest, WrittenTextsReadBackToTheWholeSecond) {
  for (const auto& [time, general, sortable] : writtenTexts) {
    // The texts carry no fraction, so the expected value loses it too. floor is needed rather than
    // a plain cast: half a second before 1970 must give 23:59:59 on 31 December 1969, while a cast
    // would round towards zero and give midnight of 1 January 1970.
    const auto second = std::chrono::floor<std::chrono::seconds>(time);
    EXPECT_EQ(DateTimeText::ParseGeneral(general), second) << general;
    EXPECT_EQ(DateTimeText::ParseSortable(sortable), second) << sortable;
  }
}

TEST(DateTimeTextTest, EarliestIsTheFirstSecondOfYearOne) {
  EXPECT_EQ(DateTimeText::FormatSortable(DateTimeText::Earliest()), "0001-01-01 00:00:00");
  EXPECT_EQ(DateTimeText::ParseGeneral("1/1/0001 12:00:00 AM"), DateTimeText::Earliest());
}

TEST(DateTimeTextTest, GeneralReadingAcceptsTheLooserForms) {
  // Seconds may be missing and count as 0, blanks may surround the text or be doubled inside it,
  // numbers may have a leading zero, and AM/PM may be in lower case.
  const struct {
    const char* text;
    LocalTime time;
  } cases[] = {
      {"3/14/2026 9:05 PM", MakeLocalTime(2026, 3, 14, 21, 5)},
      {"  3/14/2026 9:05:07 PM\t ", MakeLocalTime(2026, 3, 14, 21, 5, 7)},
      {"03/04/2026 09:05:07 am", MakeLocalTime(2026, 3, 4, 9, 5, 7)},
      {"3/14/2026  12:00 pm", MakeLocalTime(2026, 3, 14, 12)},
      {"3/14/2026 12:00:00 AM", MakeLocalTime(2026, 3, 14)},
  };
  for (const auto& [text, time] : cases) EXPECT_EQ(DateTimeText::ParseGeneral(text), time) << text;
}

TEST(DateTimeTextTest, GeneralReadingRefusesWhatIsNotADateAndTime) {
  // The hour must be 1 to 12, minutes and seconds two digits below 60, and the year four digits
  // and not 0000. The day must exist in its month: 29 February fails for 2026, which is no leap
  // year. Nothing but blanks may follow AM/PM.
  const char* refused[] = {
      "",
      "   ",
      "garbage",
      "3/14/2026",
      "3/14/2026 9:05:07",          // no AM/PM
      "3/14/2026 9:05:07PM",        // no blank before AM/PM
      "3/14/2026 9:05:07 XM",
      "3/14/2026 9:05:07 PMX",
      "3/14/2026 9:05:07 PM junk",
      "3/14/2026 9:05:07 PM 1",
      "2/30/2026 1:00:00 AM",
      "2/29/2026 1:00:00 AM",
      "4/31/2026 1:00:00 AM",
      "13/1/2026 1:00:00 AM",
      "0/1/2026 1:00:00 AM",
      "1/0/2026 1:00:00 AM",
      "1/32/2026 1:00:00 AM",
      "123/1/2026 1:00:00 AM",
      "1/1/0000 1:00:00 AM",
      "1/1/26 1:00:00 AM",
      "1/1/20261 1:00:00 AM",
      "3/14/2026 13:05:07 PM",
      "3/14/2026 0:05:07 AM",
      "3/14/2026 9:60:00 PM",
      "3/14/2026 9:05:60 PM",
      "3/14/2026 9:5:07 PM",
      "3/14/2026 9:05: PM",
      "3/14/2026 9 PM",
      "-3/14/2026 9:05:07 PM",
      "3-14-2026 9:05:07 PM",
      "2026-03-14 21:05:07",
      "14.3.2026 21:05:07",
  };
  for (const char* text : refused) EXPECT_EQ(DateTimeText::ParseGeneral(text), std::nullopt) << text;
}

TEST(DateTimeTextTest, SortableReadingAcceptsBlanksAndMissingSeconds) {
  EXPECT_EQ(DateTimeText::ParseSortable(" 2026-03-14 21:05 "), MakeLocalTime(2026, 3, 14, 21, 5));
  EXPECT_EQ(DateTimeText::ParseSortable("2026-03-14  00:00:00"), MakeLocalTime(2026, 3, 14));
}

TEST(DateTimeTextTest, SortableReadingRefusesWhatIsNotThatPattern) {
  // Fields need their full width here, so a one-digit month or hour is refused although the
  // general form takes it. Hour 24 is refused too, not read as midnight of the next day.
  const char* refused[] = {
      "",
      "2026-03-14",
      "2026-3-14 21:05:07",
      "2026-03-14T21:05:07",
      "2026-02-30 21:05:07",
      "2026-13-01 21:05:07",
      "0000-01-01 00:00:00",
      "2026-03-14 24:00:00",
      "2026-03-14 21:60:00",
      "2026-03-14 21:05:60",
      "2026-03-14 9:05:07",
      "2026-03-14 21:05:07 PM",
      "2026-03-14 21:05:07.5",
      "3/14/2026 9:05:07 PM",
  };
  for (const char* text : refused) EXPECT_EQ(DateTimeText::ParseSortable(text), std::nullopt) << text;
}

// A German-style C++ locale: decimal comma, dot grouping every three digits.
struct GermanPunctuation : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  // The character's numeric value is the group size, and the last group repeats. A stream using
  // this locale would write 2026 as 2.026.
  std::string do_grouping() const override { return "\3"; }
};

void ExpectTheEnUsTexts() {
  const auto time = MakeLocalTime(2026, 3, 14, 21, 5, 7);
  EXPECT_EQ(DateTimeText::FormatGeneral(time), "3/14/2026 9:05:07 PM");
  EXPECT_EQ(DateTimeText::FormatSortable(time), "2026-03-14 21:05:07");
  // A year above 999 is where digit grouping would show, as 1.234.
  EXPECT_EQ(DateTimeText::FormatGeneral(MakeLocalTime(1234, 5, 6)), "5/6/1234 12:00:00 AM");
  EXPECT_EQ(DateTimeText::ParseGeneral("3/14/2026 9:05:07 PM"), time);
  EXPECT_EQ(DateTimeText::ParseSortable("2026-03-14 21:05:07"), time);
}

TEST(DateTimeTextTest, TheGlobalCppLocaleChangesNothing) {
  // The new locale owns the facet and deletes it, so no delete is needed here. Streams made from
  // now on pick up this global locale by default.
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new GermanPunctuation));
  ExpectTheEnUsTexts();
  std::locale::global(previous);
}

// Compiles a German locale into a private folder when the machine has the sources but no compiled
// locale, so the check below runs on a fresh machine too.
const char* CompiledGermanLocale() {
  if (!std::filesystem::exists("/usr/share/i18n/locales/de_DE")) return nullptr;
  // Static because LOCPATH goes on pointing at this folder after the function returns.
  static const TempFolder temp;  // removed when the test program ends
  const std::filesystem::path& folder = temp.path();
  const std::string target = (folder / "de_DE.UTF-8").string();
  // posix_spawnp wants an array of non-const char pointers ended by a null pointer, hence the
  // casts. The last one points into target, which must stay alive until the call.
  char* const arguments[] = {const_cast<char*>("localedef"), const_cast<char*>("-i"), const_cast<char*>("de_DE"),
                             const_cast<char*>("-f"),        const_cast<char*>("UTF-8"), const_cast<char*>(target.c_str()),
                             nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, "localedef", nullptr, nullptr, arguments, environ) != 0) return nullptr;
  int status = 0;
  // The locale's files must be complete before setlocale looks for them. Whether the compilation
  // worked is decided by setlocale below.
  waitpid(child, &status, 0);
  setenv("LOCPATH", folder.c_str(), 1);
  // On success this also makes the locale current, so the caller can run its checks straight away.
  return std::setlocale(LC_ALL, "de_DE.UTF-8") ? "de_DE.UTF-8" : nullptr;
}

TEST(DateTimeTextTest, TheMachinesCLocaleChangesNothing) {
  // A null argument only asks for the current name. It is copied because later setlocale calls may
  // overwrite the returned string.
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  const char* installed = nullptr;
  // Once a name is accepted the rest are not tried, so that locale stays current. A failed
  // setlocale changes nothing, so a skipped test has nothing to restore.
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8"})
    if (!installed && std::setlocale(LC_ALL, name)) installed = name;
  if (!installed) installed = CompiledGermanLocale();
  if (!installed) GTEST_SKIP() << "no German or French locale is installed or can be compiled on this machine";
  ExpectTheEnUsTexts();
  std::setlocale(LC_ALL, previous.c_str());
}

}  // namespace
