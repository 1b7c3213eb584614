// Writing and reading of deep links.
#include <quillmere/widget/widget_route.hpp>

#include <gtest/gtest.h>

#include "widget_testing.hpp"

namespace quillmere::test {
namespace {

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
        {"", noRoute},
        {":", noRoute},
        {"://", noRoute},
        {"//open/focus", noRoute},
        {"/focus", noRoute},
        {"focus", noRoute},
        {"quillmere", noRoute},
        {"quillmere:", noRoute},
        {"quillmere:/", noRoute},
        {"quillmere:open/focus", noRoute},
        {"quillmere:/open/focus", noRoute},
        {"quillmere:/xopen/focus", noRoute},
        {"quillmere:xxopen/focus", noRoute},
        {"quillmere://", noRoute},
        {"quillmere:///", noRoute},
        {"quillmere:///focus", noRoute},
        {"quillmere://?x", noRoute},
        {"quillmere://#x", noRoute},
        {"quillmere://:80/focus", noRoute},
        {"quillmere://user@/focus", noRoute},
        {"quillmere//open/focus", noRoute},
        {"quillmere?://open/focus", noRoute},
        {"quillmere#://open/focus", noRoute},
        {"http://open/focus", noRoute},
        {"https://open/focus", noRoute},
        {"quillmeres://open/focus", noRoute},
        {"uillmere://open/focus", noRoute},
        {"x-quillmere://open/focus", noRoute},
        {"quillmere+x://open/focus", noRoute},
        {"1quillmere://open/focus", noRoute},
        {"%71uillmere://open/focus", noRoute},
        {"quillmere://focus", noRoute},
        {"quillmere://opens/focus", noRoute},
        {"quillmere://pen/focus", noRoute},
        {"quillmere://open./focus", noRoute},
        {"quillmere://open.example/focus", noRoute},
        {"quillmere://www.open/focus", noRoute},
        {"quillmere://open,/focus", noRoute},
    };
    expectRoutes(links);
}

TEST(WidgetRouteFromURL, needsTheWholePathToBeARoute)
{
    constexpr Link links[] = {
        {"quillmere://open/focus/extra", noRoute},    {"quillmere://open/focus//focus", noRoute},
        {"quillmere://open/./focus", noRoute},        {"quillmere://open/x/../focus", noRoute},
        {"quillmere://open/focu", noRoute},           {"quillmere://open/focuss", noRoute},
        {"quillmere://open/focus;v=1", noRoute},      {"quillmere://open/blockPlanning", noRoute},
        {"quillmere://open/block_planning", noRoute}, {"quillmere://open/block-", noRoute},
        {"quillmere://open/breaktime", noRoute},      {"quillmere://open/complete", noRoute},
        {"quillmere://open/open/focus", noRoute},     {"quillmere://open/focus@", noRoute},
        {"quillmere://open/focus:80", noRoute},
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
        {"quillmere://open@other/focus", noRoute},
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
        {"quillmere://open/focus%2Fextra", noRoute},
        {"quillmere://open/%2566ocus", noRoute},
        {"quillmere://open/focus%20", noRoute},
        {"quillmere://open/focus%00", noRoute},
        {"quillmere://open/%00focus", noRoute},
        {"quillmere://open%00/focus", noRoute},
        {"quillmere://open%2Ffocus", noRoute},
        {"quillmere://open/f%C3%B6cus", noRoute},
        // The Kelvin sign is a K by the case rules of Unicode.
        {"quillmere://open/brea%E2%84%AA", noRoute},
    };
    expectRoutes(links);
}

TEST(WidgetRouteFromURL, refusesMalformedText)
{
    constexpr Link links[] = {
        {"quillmere://open/focus%", noRoute},
        {"quillmere://open/focus%6", noRoute},
        {"quillmere://open/%6Gocus", noRoute},
        {"quillmere://open/block-%6glanning", noRoute},
        {"quillmere://open/%%66ocus", noRoute},
        {"quillmere://open/% 66ocus", noRoute},
        {"quillmere://open/%+6ocus", noRoute},
        {"quillmere://op%/focus", noRoute},
        {"quillmere://op%6/focus", noRoute},
        {"quillmere://us%er@open/focus", noRoute},
        {"quillmere://us er@open/focus", noRoute},
        {"quillmere://a@b@open/focus", noRoute},
        {"quillmere://open:8a/focus", noRoute},
        {"quillmere://open:-1/focus", noRoute},
        {"quillmere://open:80:90/focus", noRoute},
        {"quillmere://open/focus?%zz", noRoute},
        {"quillmere://open/focus?a b", noRoute},
        {"quillmere://open/focus#%", noRoute},
        {"quillmere://open/focus#a#b", noRoute},
        {"quillmere://open/focus#[", noRoute},
        {"quillmere://[::1]/focus", noRoute},
        {"quillmere://[open]/focus", noRoute},
        {"quillmere://[::1/focus", noRoute},
        {"quillmere://[/focus", noRoute},
        {"quillmere://]/focus", noRoute},
        {" quillmere://open/focus", noRoute},
        {"quillmere://open/focus ", noRoute},
        {"quillmere://open/focus\n", noRoute},
        {"quillmere://open/fo\tcus", noRoute},
        {"quillmere ://open/focus", noRoute},
        {"quillmere:// open/focus", noRoute},
        {"quillmere://open\\focus", noRoute},
        {"quillmere://open/focus\\", noRoute},
        {"quillmere:\\\\open\\focus", noRoute},
        {"quillmere://open/\"focus\"", noRoute},
        {"<quillmere://open/focus>", noRoute},
        {"quillmere://open/{focus}", noRoute},
        {"quillmere://open/fo^cus", noRoute},
        {"quillmere://open/focus|", noRoute},
        {"quillmere://open/`focus`", noRoute},
        {"quillmere://open/f\xC3\xB6"
         "cus",
         noRoute},
        {"quillmere://\xC3\xB6pen/focus", noRoute},
        {"\xEF\xBB\xBFquillmere://open/focus", noRoute},
        {"quillmere://open/focus\xFF", noRoute},
        {"quillmere://open/focus?\xFF", noRoute},
        {"quillmere://open/focus\x7F", noRoute},
    };
    expectRoutes(links);
}

}  // namespace
}  // namespace quillmere::test
