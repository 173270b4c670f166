// The short texts of money and durations, the seconds since a saved stamp, and the label-text setter.
// Every cash label, every countdown and every offline calculation goes through these helpers; the
// money text follows the player's choice of notation.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class Text;

class GameUtilities {
 public:
  struct Currencies {
    // Suffix i (from 1) stands for a divisor of 1000^i: "K" to "T", then "aa" to "az" up to 10^90.
    static constexpr std::array<std::string_view, 30> format = {
        "K",  "M",  "B",  "T",  "aa", "ab", "ac", "ad", "ae", "af", "ag", "ah", "ai", "aj", "ak",
        "al", "am", "an", "ao", "ap", "aq", "ar", "as", "at", "au", "av", "aw", "ax", "ay", "az"};

    // The short money text: below 1000 (negatives included) the whole-number rounding, half to even;
    // else the first suffix whose quotient is below 1000, with one decimal below 100 and none from 100
    // ("1.5K", "12.3K", "123K", "1000K" for 999,999); from 10^93 the bare quotient by 10^90.
    static std::string Convert(double amount);

    // How amounts of 1000 and more are written; smaller ones (and any amount that is not a finite
    // number) read the same in all three.
    //   Short:       the suffixes above ("12.3K").
    //   Scientific:  three significant digits times a power of ten ("1.23e4").
    //   Engineering: three significant digits times a power of ten that is a multiple of three ("12.3e3").
    enum class Notation { Short, Scientific, Engineering };
    // The notation Convert(amount) writes in; the player's settings set it, Short until then.
    static inline Notation notation = Notation::Short;
    static std::string Convert(double amount, Notation written);
  };

  struct DateTime {
    // The short duration text: the two largest units of d/h/m/s, a zero second unit left out, the
    // rest dropped ("1d1h", "1d", "2m5s", "59s", "0s"). A negative count shows as seconds ("-15s").
    static std::string Convert(int32_t seconds);

    // Whole seconds from a saved general time stamp to game time now, rounded half to even and
    // saturated to 32 bits; negative for a stamp in the future.
    // - The empty text gives 0: no stamp yet counts as no time passed.
    // - No text at all (nullopt) counts from DateTimeText::Earliest(), so it gives 2,147,483,647.
    // - A text that does not read as a general stamp (say, one written by an older build in another
    //   culture) also gives 0: the callers then pay out or take off nothing instead of a bogus span.
    static int32_t Offline(std::optional<std::string_view> stamp);
  };

  struct String {
    // Makes `label` show exactly `content`, built in the one shared builder (empty between calls).
    static void ToText(Text& label, std::string_view content);
    // A change already written as a number: "+" before it unless it carries its own minus, so a
    // gain reads "+7/s" and a loss "-7/s".
    static std::string Signed(std::string_view amount);
    // `text` picked out in a panel's or dialog's body (a price, an effect), in a dark blue that
    // reads on the light panels.
    static std::string Highlighted(std::string_view text);

   private:
    static std::string stringBuilder;
  };
};
