/*
 * Finds the visiting order by building one navigation field per artefact and one for the exit,
 * tabulating the leg costs from them, and adding up the legs of every permutation.
 */
#include "tests/player/steering/CollectionRound.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

std::vector<int> planCollectionRound(const NavigationGrid& grid, Point2 ball,
                                     const LevelGoals& goals) {
    const std::vector<ArtefactSpot>& artefacts = goals.artefacts;
    const std::size_t n = artefacts.size();
    std::vector<NavigationField> toArtefact;
    for (const ArtefactSpot& artefact : artefacts)
        toArtefact.emplace_back(grid, artefactFootprint(artefact.at),
                                Footprints{goals.gate, goals.exit});
    const NavigationField toExit(grid, goals.exit, {});

    // cost[i][j]: from artefact i to artefact j; the ball starts as entry n.
    std::vector<std::vector<double>> cost(n + 1, std::vector<double>(n));
    for (std::size_t j = 0; j < n; ++j) {
        // A field holds the costs towards its own goal, so one field fills a whole column of the
        // table.
        for (std::size_t i = 0; i < n; ++i)
            cost[i][j] = toArtefact[j].costFrom(artefacts[i].at);
        cost[n][j] = toArtefact[j].costFrom(ball);
    }

    std::vector<std::size_t> round(n);
    // next_permutation stops after the last sorted order, so starting in ascending order covers
    // all n! rounds, 40320 for eight artefacts.
    std::iota(round.begin(), round.end(), 0);
    std::vector<std::size_t> best;
    double bestCost = std::numeric_limits<double>::infinity();
    do {
        double total = 0;
        std::size_t from = n;
        for (std::size_t to : round) {
            total += cost[from][to];
            from = to;
        }
        total += n == 0 ? toExit.costFrom(ball) : toExit.costFrom(artefacts[from].at);
        // An unreachable leg makes the total infinite, which is never less than bestCost, so best
        // stays empty if every round fails. Equal rounds keep the earlier one.
        if (total < bestCost) {
            bestCost = total;
            best = round;
        }
    } while (std::next_permutation(round.begin(), round.end()));

    std::vector<int> ids;
    for (std::size_t i : best)
        ids.push_back(artefacts[i].id);
    return ids;
}
