/*
 * Exercises reading XML documents into records through FIELDS lists, where markers choose the
 * source of a member: an attribute, repeated children, a wrapped array, the element's own text, or
 * a setter fed from an element. An unmarked member reads child elements of its own name.
 * FromXmlText takes the text and the expected root name, and returns either a filled record or an
 * error message. The first tests read realistic documents; the later ones use Box and Lists to pin
 * down scalar spellings, failures and list rules.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/Xml.h"

namespace {

using engine::FromXmlText;
using engine::XmlArray;
using engine::XmlAttribute;
using engine::XmlElement;

// Records shaped like a quest's event script and speech documents.
struct Flag {
    std::string key;
    bool value = false;
    FIELDS(key, value)
};

// Holds a type attribute and the texts of the repeated p children, in document order. They stay
// strings, so a numeric parameter such as "  12 " keeps its white space.
struct Command {
    std::string type;
    std::vector<std::string> prm;
    FIELDS(FIELD(type, XmlAttribute()), FIELD(prm, XmlElement("p")))
};

struct Label {
    std::string name;
    std::vector<Command> cmd;
    FIELDS(FIELD(name, XmlAttribute()), cmd)
};

struct Labels {
    std::vector<Label> label;
    FIELDS(label)
};

struct Triggers {
    std::vector<Command> trigger;
    FIELDS(trigger)
};

// Laid out like a Command, but its p child is a boolean: " true " is trimmed and accepted, and
// "maybe" fails the read.
struct StartState {
    std::string type;
    bool flag = false;
    FIELDS(FIELD(type, XmlAttribute()), FIELD(flag, XmlElement("p")))
};

struct Script {
    std::vector<Flag> flag;
    std::shared_ptr<Labels> labels;
    std::shared_ptr<Triggers> triggers;
    std::shared_ptr<StartState> startstate;

    // Declares the flags named in the text, all false, in place of any declared before.
    void FlagStr(std::string text) {
        std::vector<Flag> flags;
        std::size_t start = 0;
        // start may equal the size, so empty text makes one pass: end becomes 0, nothing is added
        // and start moves to 1. For "a b" the passes cover [0, 1) and [2, 3), after which start is
        // 4 and the loop ends.
        while (start <= text.size()) {
            std::size_t end = text.find_first_of("\r\n \t", start);
            if (end == std::string::npos) end = text.size();
            // Neighbouring separators, or one at either end, leave end equal to start and so
            // produce no empty key.
            if (end > start) flags.push_back({text.substr(start, end - start), false});
            start = end + 1;
        }
        flag = std::move(flags);
    }

    // flag is a wrapper element holding Flag items, while flags is plain text handed to the
    // FlagStr setter. Both fill the same list, so a flags element replaces what an earlier flag
    // element put there.
    FIELDS(FIELD(flag, XmlArray("Flag")), labels, triggers, startstate,
           SETTER(FlagStr, std::string, XmlElement("flags")))
};

struct Talk {
    int id = 0;
    int order = 0;
    std::string chara;
    std::string align;
    std::string window;
    std::string text;
    FIELDS(FIELD(id, XmlAttribute()), FIELD(order, XmlAttribute()), chara, align, window, text)
};

struct Speech {
    std::vector<Talk> talk;
    FIELDS(talk)
};

std::vector<std::string> Types(const Label& label) {
    std::vector<std::string> types;
    for (const Command& c : label.cmd) types.push_back(c.type);
    return types;
}

std::vector<std::string> Keys(const Script& script) {
    std::vector<std::string> keys;
    for (const Flag& f : script.flag) keys.push_back(f.key);
    return keys;
}

TEST(XmlReadTest, EventScriptDocument) {
    auto script = FromXmlText<Script>(R"(<?xml version="1.0" encoding="utf-8"?>
<event>
  <!-- children in any order -->
  <startstate type="fade_out"><p> true </p></startstate>
  <labels>
    <label name="start">
      <cmd type="speech"><p>1</p></cmd>
      <Cmd type="ignored" />
      <cmd type="battle" unknown="x"><p>BATTLE01</p><p>  12 </p><p/><extra>skip</extra></cmd>
    </label>
    <label name="empty"/>
  </labels>
  <flags>a b
	c  </flags>
  <triggers>
    <trigger type="turn"><p>3</p><p>start</p></trigger>
    <trigger type="intro"><p>start</p></trigger>
  </triggers>
  <unknown><label name="not here"/></unknown>
</event>)",
                                      "event");
    ASSERT_TRUE(script) << script.Error();
    EXPECT_EQ(Keys(*script), (std::vector<std::string>{"a", "b", "c"}));

    ASSERT_NE(script->labels, nullptr);
    const auto& labels = script->labels->label;
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].name, "start");
    // Names are case-sensitive, so the Cmd element is skipped and speech and battle remain.
    EXPECT_EQ(Types(labels[0]), (std::vector<std::string>{"speech", "battle"}));
    // Parameters as written, white space and empty ones included.
    EXPECT_EQ(labels[0].cmd[1].prm, (std::vector<std::string>{"BATTLE01", "  12 ", ""}));
    EXPECT_EQ(labels[1].name, "empty");
    EXPECT_TRUE(labels[1].cmd.empty());

    ASSERT_NE(script->triggers, nullptr);
    ASSERT_EQ(script->triggers->trigger.size(), 2u);
    EXPECT_EQ(script->triggers->trigger[0].type, "turn");
    EXPECT_EQ(script->triggers->trigger[0].prm, (std::vector<std::string>{"3", "start"}));

    ASSERT_NE(script->startstate, nullptr);
    EXPECT_EQ(script->startstate->type, "fade_out");
    EXPECT_TRUE(script->startstate->flag);
}

TEST(XmlReadTest, FlagDeclarations) {
    // The Other element is not a Flag and is skipped. In the second Flag, value precedes key:
    // children are matched by name, not by position.
    auto wrapped = FromXmlText<Script>(
        "<event><flag><Flag><key>x</key><value>1</value></Flag><Other/><Flag><value>false</value><key>y</key>"
        "</Flag></flag><labels/></event>",
        "event");
    ASSERT_TRUE(wrapped) << wrapped.Error();
    ASSERT_EQ(Keys(*wrapped), (std::vector<std::string>{"x", "y"}));
    EXPECT_TRUE(wrapped->flag[0].value);
    EXPECT_FALSE(wrapped->flag[1].value);

    // A later flags element replaces the list; an empty one declares none.
    auto replaced = FromXmlText<Script>(
        "<event><flag><Flag><key>x</key><value>1</value></Flag></flag><flags>p q</flags></event>", "event");
    ASSERT_TRUE(replaced);
    EXPECT_EQ(Keys(*replaced), (std::vector<std::string>{"p", "q"}));
    // An empty flags element still calls the setter, with empty text, and that clears the x
    // declared before it.
    auto empty =
        FromXmlText<Script>("<event><flag><Flag><key>x</key></Flag></flag><flags/></event>", "event");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->flag.empty());

    // Neither: no flags, and the absent records stay absent.
    auto none = FromXmlText<Script>("<event/>", "event");
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->flag.empty());
    EXPECT_EQ(none->labels, nullptr);
    EXPECT_EQ(none->triggers, nullptr);
}

TEST(XmlReadTest, SpeechDocument) {
    // Talk ids may repeat: 7 appears twice and both entries stay, in document order. Entities are
    // decoded to plain characters, and a CDATA section joins the text after it into one string.
    auto speech = FromXmlText<Speech>(R"(<speech>
  <talk id="7" order="2"><chara>hero</chara><align>L</align><text>&lt;color=#ff0000&gt;user_name&lt;/color&gt;さん</text></talk>
  <talk id=" -3 " order="+0"><window>Narration</window><text><![CDATA[<b>]]> and more</text></talk>
  <talk id="7" order="0"><text/><chara></chara></talk>
</speech>)",
                                      "speech");
    ASSERT_TRUE(speech) << speech.Error();
    const auto& talk = speech->talk;
    ASSERT_EQ(talk.size(), 3u);
    EXPECT_EQ(talk[0].id, 7);
    EXPECT_EQ(talk[0].order, 2);
    EXPECT_EQ(talk[0].chara, "hero");
    EXPECT_EQ(talk[0].text, "<color=#ff0000>user_name</color>さん");
    EXPECT_EQ(talk[1].id, -3);
    EXPECT_EQ(talk[1].window, "Narration");
    EXPECT_EQ(talk[1].text, "<b> and more");
    EXPECT_EQ(talk[1].align, "");
    EXPECT_EQ(talk[2].order, 0);
    EXPECT_EQ(talk[2].text, "");
}

template <class T>
struct Box {
    T value{};
    FIELDS(FIELD(value, XmlAttribute()))
};

TEST(XmlReadTest, IntegerAndBooleanTexts) {
    struct Case {
        const char* text;
        bool ok;
        std::int64_t value;
    };
    // White space around the number is trimmed and one sign is allowed, but the rest must be
    // decimal digits to the end. Inner white space, a second sign, a hex prefix or a fraction
    // fails, as does 2147483648, one past the int maximum.
    for (const Case& c :
         {Case{"12", true, 12}, Case{" \t12\n", true, 12}, Case{"-2147483648", true, INT32_MIN},
          Case{"+5", true, 5}, Case{"2147483648", false, 0}, Case{"", false, 0}, Case{"1.0", false, 0},
          Case{"0x10", false, 0}, Case{"1 2", false, 0}, Case{"- 1", false, 0}, Case{"+-1", false, 0}}) {
        auto read = FromXmlText<Box<int>>(std::string("<r value=\"") + c.text + "\"/>", "r");
        EXPECT_EQ(read.IsOk(), c.ok) << '"' << c.text << '"';
        if (read && c.ok) {
            EXPECT_EQ(read->value, c.value) << c.text;
        }
    }
    auto wide = FromXmlText<Box<std::int64_t>>(R"(<r value="-9223372036854775808"/>)", "r");
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->value, INT64_MIN);
    EXPECT_FALSE(FromXmlText<Box<unsigned>>(R"(<r value="-1"/>)", "r"));

    struct BoolCase {
        const char* text;
        bool ok;
        bool value;
    };
    // The accepted spellings are true, false, 1 and 0, in lower case, with surrounding white space
    // trimmed. 2 fails here, although the JSON reader takes it as true.
    for (const BoolCase& c :
         {BoolCase{"true", true, true}, BoolCase{" false ", true, false}, BoolCase{"1", true, true},
          BoolCase{"\n0\t", true, false}, BoolCase{"True", false, false}, BoolCase{"yes", false, false},
          BoolCase{"2", false, false}, BoolCase{"", false, false}}) {
        auto read = FromXmlText<Box<bool>>(std::string("<r value=\"") + c.text + "\"/>", "r");
        EXPECT_EQ(read.IsOk(), c.ok) << '"' << c.text << '"';
        if (read && c.ok) {
            EXPECT_EQ(read->value, c.value) << c.text;
        }
    }
    auto number = FromXmlText<Box<float>>(R"(<r value=" 32.5 "/>)", "r");
    ASSERT_TRUE(number);
    EXPECT_EQ(number->value, 32.5f);
    EXPECT_FALSE(FromXmlText<Box<float>>(R"(<r value="inf"/>)", "r"));
}

TEST(XmlReadTest, FailuresFailTheWholeRead) {
    // The error carries the path of element names down to the bad value as well as the offending
    // text, and the two parts are searched for separately.
    auto badBool = FromXmlText<Script>(
        "<event><flag><Flag><key>x</key><value>yes</value></Flag></flag></event>", "event");
    ASSERT_FALSE(badBool);
    EXPECT_NE(badBool.Error().find("/event/flag/Flag/value"), std::string::npos) << badBool.Error();
    EXPECT_NE(badBool.Error().find("\"yes\" is not a boolean"), std::string::npos) << badBool.Error();

    auto badStart = FromXmlText<Script>("<event><startstate><p>maybe</p></startstate></event>", "event");
    EXPECT_FALSE(badStart);

    auto wrongRoot = FromXmlText<Script>("<speech/>", "event");
    ASSERT_FALSE(wrongRoot);
    EXPECT_EQ(wrongRoot.Error(), "root element is <speech>, expected <event>");
    EXPECT_FALSE(FromXmlText<Script>("<Event/>", "event"));

    // Not well-formed in different ways: an empty document, an unclosed or mismatched element, an
    // unquoted attribute, and content outside the single root. rfind with position 0 tests that
    // the message begins with the prefix.
    for (const char* text : {"", "<event>", "<event></labels></event>", "<event a=1/>", "text<event/>",
                             "<event/><event/>", "<event/>x"}) {
        auto malformed = FromXmlText<Script>(text, "event");
        ASSERT_FALSE(malformed) << text;
        EXPECT_EQ(malformed.Error().rfind("XML is not well-formed: ", 0), 0u) << malformed.Error();
    }
}

// Four sources in one record: n elements directly under the root, i items inside a nullable
// wrapper, Flag elements as shared objects, and the root's own text.
struct Lists {
    std::vector<int> repeated;
    std::optional<std::vector<int>> nullable;
    std::vector<std::shared_ptr<Flag>> shared;
    std::string body;
    FIELDS(FIELD(repeated, XmlElement("n")), FIELD(nullable, XmlArray("i")),
           FIELD(shared, XmlElement("Flag")), FIELD(body, engine::XmlText()))
};

TEST(XmlReadTest, ListsAccumulateAndAbsentListsAreEmpty) {
    auto absent = FromXmlText<Lists>("<l/>", "l");
    ASSERT_TRUE(absent);
    // An absent list still gives an engaged, empty optional. The JSON reader differs: there a
    // missing key leaves the optional without a value.
    ASSERT_TRUE(absent->nullable.has_value());
    EXPECT_TRUE(absent->nullable->empty());

    // The elements are interleaved: n collects 1, 2 and 3 across its neighbours, and the second
    // nullable wrapper appends 6 to the 5 instead of replacing it.
    auto filled = FromXmlText<Lists>(
        "<l> x "
        "<n>1</n><nullable><i>5</i></nullable><n>2</n><Flag><key>k</key></Flag><nullable><i>6</i></nullable>"
        "<n>3</n></l>",
        "l");
    ASSERT_TRUE(filled) << filled.Error();
    EXPECT_EQ(filled->repeated, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(*filled->nullable, (std::vector<int>{5, 6}));
    ASSERT_EQ(filled->shared.size(), 1u);
    EXPECT_EQ(filled->shared[0]->key, "k");
    EXPECT_EQ(filled->body, " x ");
}

}  // namespace
