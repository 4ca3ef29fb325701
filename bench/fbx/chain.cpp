// Building the scene of an FBX file whose models form one chain of nested nodes: the
// time should grow linearly with the chain's length (reported as the complexity).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/fbx_kit/FbxDocumentReader.h"
#include "platform/fbx_kit/FbxSceneBuilder.h"
#include "tests/fbx/FbxChainDocument.h"

namespace {

void buildChainScene(benchmark::State& state) {
    const auto length = static_cast<int>(state.range(0));
    FbxDocument document;
    std::string error;
    if (!readFbxDocument(fbxChainDocument(length), document, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        KFbxScene scene("");
        benchmark::DoNotOptimize(buildFbxScene(document, scene, error));
    }
    state.SetComplexityN(length);
}

BENCHMARK(buildChainScene)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
