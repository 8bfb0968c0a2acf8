import Tillora.DevPages

GraphQLDemoPage {
    demo: logic

    DemoGraphQLSubscription { id: logic }
}
