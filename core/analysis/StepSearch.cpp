/*
 * Finds the smallest step count whose stress is within the allowable one, first by doubling and
 * then by halving the bracket, and rejects the answer when the stresses tried do not fall as n
 * grows.
 */
#include "core/analysis/StepSearch.h"

#include <algorithm>
#include <iterator>
#include <map>

namespace natcomp {

StepSearch searchSmallestSteps(int largest, double allowable, const std::function<std::optional<double>(int)>& stressAt)
{
    StepSearch search;
    std::map<int, double> tried;  // the stress of each n tried
    bool stopped = false;
    const auto within = [&](int n) {
        const std::optional<double> stress = stressAt(n);
        if (!stress) {
            // The search then returns with its default outcome, Stopped.
            stopped = true;
            return false;
        }
        tried[n] = *stress;
        return *stress <= allowable;
    };

    int above = 0;  // the largest n tried above the allowable; 0: none
    int found = 0;
    // The doubling is clamped at largest: largest = 5 tries 1, 2, 4 and 5. When largest < 1
    // nothing is tried, so the outcome is NoneWithin.
    for (int n = 1; largest >= 1; n = std::min(2 * n, largest)) {
        if (within(n)) {
            found = n;
            break;
        }
        if (stopped)
            return search;
        above = n;
        if (n == largest)
            break;
    }
    if (found == 0) {
        search.outcome = StepSearch::Outcome::NoneWithin;
        return search;
    }
    // above is always over the allowable and found within it; example: above = 2, found = 4 tries
    // 3 and stops once the two are next to each other.
    while (found - above > 1) {
        const int mid = above + (found - above) / 2;
        const bool ok = within(mid);
        if (stopped)
            return search;
        (ok ? found : above) = mid;
    }

    // The map is ordered by n, so each pair of neighbouring tried counts is checked.
    for (auto it = std::next(tried.begin()); it != tried.end(); ++it)
        if (it->second > std::prev(it)->second) {
            search.outcome = StepSearch::Outcome::NotFalling;
            return search;
        }
    search.outcome = StepSearch::Outcome::Found;
    search.steps = found;
    // After the halving, above = found − 1, so this is the stress of steps − 1; when found is 1,
    // above stays 0 and nothing is stored.
    if (above > 0)
        search.lowerStress = tried.at(above);
    return search;
}

}  // namespace natcomp
