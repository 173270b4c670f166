// The streamed JSON text against the text nlohmann's tree gives for the same field lists, on a rich
// played state and on the values whose text is easy to get wrong.
#include "game/data/JsonRecordWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/Log.h"
#include "game/data/Configuration.h"
#include "game/data/DatabaseFields.h"
#include "tests/game/data/PlayedState.h"

namespace {

using JsonRecord::Json;

// The reference: the same field lists built into nlohmann's ordered tree and dumped compact.
struct TreeWriter {
  // A reference to the caller's object, which must outlive the writer.
  Json& out;
  // Fields passes each member's name and value here, and overload resolution on Tree picks the
  // form of the value. Nested records come back through Fields with a writer of their own.
  template <class T>
  void operator()(const char* name, const T& value) {
    out[name] = Tree(value);
  }
  static Json Tree(bool value) { return value; }
  static Json Tree(int32_t value) { return value; }
  static Json Tree(const std::string& value) { return value; }
  static Json Tree(double value) { return value; }
  // An enum is expected as its number, not as a name.
  template <class E>
    requires std::is_enum_v<E>
  static Json Tree(E value) {
    return static_cast<int32_t>(value);
  }
  template <class T>
  static Json Tree(const std::vector<T>& list) {
    // Starting from an explicit array makes an empty list come out as [] and not as null.
    Json array = Json::array();
    for (const auto& entry : list) array.push_back(Tree(entry));
    return array;
  }
  // The record stands in the text where its pointer stood. The pointer is followed unchecked, so a
  // list under test must hold no null entry.
  template <class T>
  static Json Tree(const std::unique_ptr<T>& record) {
    return Tree(*record);
  }
  // Strings, vectors and unique_ptrs are classes too, but the overloads above fit them better, so
  // only plain records arrive here.
  template <class T>
    requires std::is_class_v<T>
  static Json Tree(const T& record) {
    Json object = Json::object();
    TreeWriter writer{object};
    // The cast lets a const record be passed to Fields; operator() takes each value by const
    // reference and writes nothing back.
    Fields(writer, const_cast<T&>(record));
    return object;
  }
};

template <class T>
std::string TreeText(const T& record) {
  // The -1 asks for compact text and false leaves valid UTF-8 unescaped. The replace handler is
  // needed because nlohmann's default throws on bytes that are not UTF-8, which the played state
  // below contains.
  return TreeWriter::Tree(record).dump(-1, ' ', false, Json::error_handler_t::replace);
}

TEST(JsonRecordWriterTest, APlayedStateStreamsToTheTreeText) {
  Configuration configuration;
  configuration.kitchen.barrierStep = 5;
  Database database = PlayedState(configuration);
  // Texts that need escaping or replacing, and doubles at the edges of their shortest forms.
  database.nonConsume.insert(database.nonConsume.end(),
                             {std::string("tab\there, new\nline, bell\a, nul\0 and del\x7f", 41), "bad \xff\xfe utf-8 \xc3",
                              "cut \xe2\x82", "emoji \xf0\x9f\x8d\x94 and \xe2\x82\xac", "slash / and \x1f"});
  // A reference into the database, so the entries pushed here are part of what is written below.
  Restaurant& restaurant = database.Current();
  // Both zeros, the extremes of the type and values that need many digits: 0.1 + 0.2 is
  // 0.30000000000000004, and 9007199254740993 is 2^53 + 1, which a double rounds to
  // 9007199254740992.
  const double doubles[] = {0.0, -0.0, 1.0, -1.5, 1e15, 1e16, 1e21, 1e-5, 1e-7, 123456789012345678.0,
                            std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest(),
                            std::numeric_limits<double>::min(), std::numeric_limits<double>::denorm_min(),
                            1.234567890123e45, 0.1 + 0.2, 9007199254740993.0, 2.5e-308};
  for (const double cash : doubles)
    restaurant.kitchen.push_back(std::make_unique<KitchenData>(KitchenData{7, 3, cash}));
  restaurant.profile.push_back(std::make_unique<ManagerProfile>(ManagerProfile{
      false, -0.0, std::numeric_limits<int32_t>::min(), 0, "", Location::Kitchen, ManagerSkill::LoadExpansion,
      ManagerState::Cooldown, Experience::Master}));
  const std::string streamed = JsonRecord::WriteText(database);
  EXPECT_EQ(streamed, TreeText(database));
  // Equality alone would also hold if both texts had lost these bytes, so their presence is
  // checked separately.
  EXPECT_NE(streamed.find("\\u0000"), std::string::npos) << "the NUL byte is escaped, not dropped";
  EXPECT_NE(streamed.find("\xef\xbf\xbd"), std::string::npos) << "bytes that are not UTF-8 are replaced";
}

// nlohmann dumps a non-finite number as null, so the reference text is made from the finite value
// that should stand in its place.
TEST(JsonRecordWriterTest, NonFiniteNumbersStreamAsTheNearestFiniteValue) {
  CapturingLogSink log;
  Log::SetSink(&log);
  struct Case {
    double value;
    double written;
  };
  const Case cases[] = {{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::max()},
                        {-std::numeric_limits<double>::infinity(), std::numeric_limits<double>::lowest()},
                        {std::nan(""), 0.0}};
  for (const Case& c : cases) {
    const KitchenData streamed{1, 0, c.value};
    const KitchenData finite{1, 0, c.written};
    EXPECT_EQ(JsonRecord::WriteText(streamed), TreeText(finite)) << c.value;
  }
  // The sink is a local object passed by address, so it has to be unset before it goes out of
  // scope. The checks above don't end the test early, so this line is reached.
  Log::SetSink(nullptr);
}

}  // namespace
