import Tillora.DevPages

GraphQLDemoPage {
    demo: logic

    DemoGraphQL { id: logic }
}
