// Writing and reading of deep links.
#include <quillmere/widget/widget_route.hpp>

#include <gtest/gtest.h>

namespace quillmere::test {
namespace {

constexpr std::optional<WidgetRoute> none;

std::optional<WidgetRoute> parsed(std::string_view link) { return fromURL<WidgetRoute>(link); }

struct Link {
    std::string_view text;
    std::optional<WidgetRoute> expected;
};

template <std::size_t count>
void expectRoutes(const Link (&links)[count])
{
    for (const Link& link : links) {
        SCOPED_TRACE(link.text);
        EXPECT_EQ(parsed(link.text), link.expected);
    }
}

TEST(WidgetRouteURL, isTheOneOfItsRoute)
{
    EXPECT_EQ(url(WidgetRoute::idle), "quillmere://open/idle");
    EXPECT_EQ(url(WidgetRoute::blockPlanning), "quillmere://open/block-planning");
    EXPECT_EQ(url(WidgetRoute::sessionPlanning), "quillmere://open/session-planning");
    EXPECT_EQ(url(WidgetRoute::focus), "quillmere://open/focus");
    EXPECT_EQ(url(WidgetRoute::sessionReview), "quillmere://open/session-review");
    EXPECT_EQ(url(WidgetRoute::breakTime), "quillmere://open/break");
    EXPECT_EQ(url(WidgetRoute::blockReview), "quillmere://open/block-review");
}

TEST(WidgetRouteURL, parsesBackToTheSameRoute)
{
    for (const WidgetRoute route : allCases<WidgetRoute>()) {
        SCOPED_TRACE(rawValue(route));
        EXPECT_EQ(parsed(url(route)), route);
    }
}

TEST(WidgetRouteFromURL, takesAnyCaseAndAnySlashesAround)
{
    constexpr Link links[] = {
        {"quillmere://OPEN/Focus/", WidgetRoute::focus},
        {"QUILLMERE://Open/break", WidgetRoute::breakTime},
        {"qUiLlMeRe://oPeN/SESSION-review", WidgetRoute::sessionReview},
        {"quillmere://open//focus", WidgetRoute::focus},
        {"quillmere://open/focus///", WidgetRoute::focus},
        {"quillmere://open////block-planning////", WidgetRoute::blockPlanning},
    };
    expectRoutes(links);
}

TEST(WidgetRouteFromURL, takesAnEmptyPathForIdle)
{
    constexpr Link links[] = {
        {"quillmere://open", WidgetRoute::idle},
        {"quillmere://open/", WidgetRoute::idle},
        {"quillmere://open////", WidgetRoute::idle},
        {"quillmere://open?", WidgetRoute::idle},
        {"quillmere://open#", WidgetRoute::idle},
        {"quillmere://open/?#", WidgetRoute::idle},
        {"quillmere://open?/focus", WidgetRoute::idle},
        {"quillmere://open#/focus", WidgetRoute::idle},
        {"quillmere://open:80", WidgetRoute::idle},
        {"quillmere://open/%2F", WidgetRoute::idle},
        {"quillmere://open/?route=focus", WidgetRoute::idle},
    };
    expectRoutes(links);
}

TEST(WidgetRouteFromURL, needsTheSchemeAndTheHost)
{
    constexpr Link links[] = {
        {"", none},
        {":", none},
        {"://", none},
        {"//open/focus", none},
        {"/focus", none},
        {"focus", none},
        {"quillmere", none},
        {"quillmere:", none},
        {"quillmere:/", none},
        {"quillmere:open/focus", none},
        {"quillmere:/open/focus", none},
        {"quillmere:/xopen/focus", none},
        {"quillmere:xxopen/focus", none},
        {"quillmere://", none},
        {"quillmere:///", none},
        {"quillmere:///focus", none},
        {"quillmere://?x", none},
        {"quillmere://#x", none},
        {"quillmere://:80/focus", none},
        {"quillmere://user@/focus", none},
        {"quillmere//open/focus", none},
        {"quillmere?://open/focus", none},
        {"quillmere#://open/focus", none},
        {"http://open/focus", none},
        {"https://open/focus", none},
        {"quillmeres://open/focus", none},
        {"uillmere://open/focus", none},
        {"x-quillmere://open/focus", none},
        {"quillmere+x://open/focus", none},
        {"1quillmere://open/focus", none},
        {"%71uillmere://open/focus", none},
        {"quillmere://focus", none},
        {"quillmere://opens/focus", none},
        {"quillmere://pen/focus", none},
        {"quillmere://open./focus", none},
        {"quillmere://open.example/focus", none},
        {"quillmere://www.open/focus", none},
        {"quillmere://open,/focus", none},
    };
    expectRoutes(links);
}

TEST(WidgetRouteFromURL, needsTheWholePathToBeARoute)
{
    constexpr Link links[] = {
        {"quillmere://open/focus/extra", none},    {"quillmere://open/focus//focus", none},
        {"quillmere://open/./focus", none},        {"quillmere://open/x/../focus", none},
        {"quillmere://open/focu", none},           {"quillmere://open/focuss", none},
        {"quillmere://open/focus;v=1", none},      {"quillmere://open/blockPlanning", none},
        {"quillmere://open/block_planning", none}, {"quillmere://open/block-", none},
        {"quillmere://open/breaktime", none},      {"quillmere://open/complete", none},
        {"quillmere://open/open/focus", none},     {"quillmere://open/focus@", none},
        {"quillmere://open/focus:80", none},
    };
    expectRoutes(links);
}

TEST(WidgetRouteFromURL, looksAtNoUserPortQueryOrFragment)
{
    constexpr Link links[] = {
        {"quillmere://user@open/focus", WidgetRoute::focus},
        {"quillmere://user:secret@open/focus", WidgetRoute::focus},
        {"quillmere://@open/focus", WidgetRoute::focus},
        {"quillmere://:@open/focus", WidgetRoute::focus},
        {"quillmere://user%40home@open/focus", WidgetRoute::focus},
        {"quillmere://other.host@open/focus", WidgetRoute::focus},
        {"quillmere://open@other/focus", none},
        {"quillmere://open:80/focus", WidgetRoute::focus},
        {"quillmere://open:/focus", WidgetRoute::focus},
        {"quillmere://open:99999999999999999999/focus", WidgetRoute::focus},
        {"quillmere://user:1@open:2/focus?3#4", WidgetRoute::focus},
        {"quillmere://open/focus?", WidgetRoute::focus},
        {"quillmere://open/focus?a=b&c=d/e:f@g?h", WidgetRoute::focus},
        {"quillmere://open/focus?%20", WidgetRoute::focus},
        {"quillmere://open/focus#", WidgetRoute::focus},
        {"quillmere://open/focus#a/b?c", WidgetRoute::focus},
        {"quillmere://open/focus#?break", WidgetRoute::focus},
    };
    expectRoutes(links);
}

TEST(WidgetRouteFromURL, decodesPercentEncodingOnce)
{
    constexpr Link links[] = {
        {"quillmere://open/%66ocus", WidgetRoute::focus},
        {"quillmere://open/%46OCU%53", WidgetRoute::focus},
        {"quillmere://open/block%2Dreview", WidgetRoute::blockReview},
        {"quillmere://open/block%2dreview", WidgetRoute::blockReview},
        {"quillmere://open/%2F%2ffocus%2F", WidgetRoute::focus},
        {"quillmere://%6Fpen/focus", WidgetRoute::focus},
        {"quillmere://o%50en/focus", WidgetRoute::focus},
        {"quillmere://open/focus%2Fextra", none},
        {"quillmere://open/%2566ocus", none},
        {"quillmere://open/focus%20", none},
        {"quillmere://open/focus%00", none},
        {"quillmere://open/%00focus", none},
        {"quillmere://open%00/focus", none},
        {"quillmere://open%2Ffocus", none},
        {"quillmere://open/f%C3%B6cus", none},
        // The Kelvin sign is a K by the case rules of Unicode.
        {"quillmere://open/brea%E2%84%AA", none},
    };
    expectRoutes(links);
}

TEST(WidgetRouteFromURL, refusesMalformedText)
{
    constexpr Link links[] = {
        {"quillmere://open/focus%", none},
        {"quillmere://open/focus%6", none},
        {"quillmere://open/%6Gocus", none},
        {"quillmere://open/block-%6glanning", none},
        {"quillmere://open/%%66ocus", none},
        {"quillmere://open/% 66ocus", none},
        {"quillmere://open/%+6ocus", none},
        {"quillmere://op%/focus", none},
        {"quillmere://op%6/focus", none},
        {"quillmere://us%er@open/focus", none},
        {"quillmere://us er@open/focus", none},
        {"quillmere://a@b@open/focus", none},
        {"quillmere://open:8a/focus", none},
        {"quillmere://open:-1/focus", none},
        {"quillmere://open:80:90/focus", none},
        {"quillmere://open/focus?%zz", none},
        {"quillmere://open/focus?a b", none},
        {"quillmere://open/focus#%", none},
        {"quillmere://open/focus#a#b", none},
        {"quillmere://open/focus#[", none},
        {"quillmere://[::1]/focus", none},
        {"quillmere://[open]/focus", none},
        {"quillmere://[::1/focus", none},
        {"quillmere://[/focus", none},
        {"quillmere://]/focus", none},
        {" quillmere://open/focus", none},
        {"quillmere://open/focus ", none},
        {"quillmere://open/focus\n", none},
        {"quillmere://open/fo\tcus", none},
        {"quillmere ://open/focus", none},
        {"quillmere:// open/focus", none},
        {"quillmere://open\\focus", none},
        {"quillmere://open/focus\\", none},
        {"quillmere:\\\\open\\focus", none},
        {"quillmere://open/\"focus\"", none},
        {"<quillmere://open/focus>", none},
        {"quillmere://open/{focus}", none},
        {"quillmere://open/fo^cus", none},
        {"quillmere://open/focus|", none},
        {"quillmere://open/`focus`", none},
        {"quillmere://open/f\xC3\xB6"
         "cus",
         none},
        {"quillmere://\xC3\xB6pen/focus", none},
        {"\xEF\xBB\xBFquillmere://open/focus", none},
        {"quillmere://open/focus\xFF", none},
        {"quillmere://open/focus?\xFF", none},
        {"quillmere://open/focus\x7F", none},
    };
    expectRoutes(links);
}

}  // namespace
}  // namespace quillmere::test
