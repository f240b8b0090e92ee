// Reading the built-in house edges back as numbers.
#include "shell/edge_figures.h"

#include "rules/bet_catalogue.h"
#include "shell/house_edges.h"

namespace shell {

double EdgeValue(std::string_view figure) {
    double numerator = 0;
    std::size_t at = 0;
    for (; at < figure.size() && figure[at] >= '0' && figure[at] <= '9'; ++at) {
        numerator = numerator * 10 + (figure[at] - '0');
    }
    double denominator = 0;
    if (at < figure.size() && figure[at] == '/') {
        for (++at; at < figure.size() && figure[at] >= '0' && figure[at] <= '9'; ++at) {
            denominator = denominator * 10 + (figure[at] - '0');
        }
    }
    const double value = denominator > 0 ? numerator / denominator : numerator;
    return figure.find("in the player's favour") != std::string_view::npos ? -value : value;
}

double EdgeFigure(std::size_t betIndex, std::int32_t, int point, std::uint8_t betsWorkOnCome) {
    const rules::BetSlot slot = rules::BetCatalogue[betIndex].Slot;
    // A bet made where the table has no row for it, as a don't pass put on a point, counts with
    // its figure of the come-out.
    double comeOut = 0;
    for (const HouseEdge& edge : HouseEdges()) {
        if (edge.Slot != slot || edge.BetsWorkOnCome != betsWorkOnCome) {
            continue;
        }
        if (edge.Point == point) {
            return EdgeValue(edge.Edge);
        }
        comeOut = edge.Point == 0 ? EdgeValue(edge.Edge) : comeOut;
    }
    return comeOut;
}

} // namespace shell
